#pragma once

#include <QString>
#include <QStringList>

// ffmpeg's command line for one movie frame: read the movie, go to the given time, scale the frame
// to 800 pixels wide, write that single frame as a JPEG.
namespace movietools {

// The first try and, when it wrote nothing (a short clip), the second.
inline const QString kFirstSeek = QStringLiteral("00:00:04.000");
inline const QString kSecondSeek = QStringLiteral("00:00:00.500");

// movie and frame: absolute paths. Both are given as "file:" URLs so that ffmpeg reads no protocol
// or pattern into a name, and ffmpeg never writes over an existing file.
QStringList frameArguments(const QString& movie, const QString& seek, const QString& frame);

} // namespace movietools
