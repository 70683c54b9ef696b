#pragma once

#include <QSize>
#include <QString>

// Small media files for tests that run the real ExifTool. Each returns false when the file could
// not be made. Paths may hold any characters; the files are made under a plain name first.
namespace media_fixtures {

bool makeJpeg(const QString& path);
bool makePng(const QString& path);
// A 0.1 s black 32x32 movie made by ffmpeg.
bool makeMp4(const QString& path);
// A movie of ffmpeg's test pattern, of the given length and frame size, at 5 frames a second.
bool makeMp4(const QString& path, double seconds, const QSize& frame);

} // namespace media_fixtures
