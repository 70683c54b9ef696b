#pragma once

#include <QByteArray>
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

// A plain file holding exactly the given bytes, in place of any file of that name.
bool writeFile(const QString& path, const QByteArray& content);

// The file's content hash and modification time: equal before and after when nothing touched it.
QByteArray fingerprint(const QString& path);

} // namespace media_fixtures
