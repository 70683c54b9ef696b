#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// A tiny DNG for tests: a 200x150 16-bit raw picture (RGGB) with an embedded 160x120 JPEG
// thumbnail, enough for ExifTool, dcraw and the LibRaw tools to read it as a camera file. Qt's own
// readers find no picture in it.
namespace tinydng {

inline constexpr QSize kThumbnailSize{160, 120};
inline constexpr QSize kRawSize{200, 150};

QByteArray bytes();
// False when the file could not be written.
bool write(const QString& path);

} // namespace tinydng
