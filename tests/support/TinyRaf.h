#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// A tiny Fujifilm RAF for tests: the RAF header, an embedded 160x120 JPEG preview whose EXIF names
// the camera (a FinePix X100), the raw header directory and a 96x64 16-bit raw picture. dcraw, the
// LibRaw tools and ExifTool read it as a camera file; the raw tools find the camera only in the
// preview's EXIF, so a copy whose EXIF was removed is no longer a raw file to them.
namespace tinyraf {

inline constexpr QSize kPreviewSize{160, 120};
inline constexpr QSize kRawSize{96, 64};

// The same bytes on every call.
QByteArray bytes();
// False when the file could not be written.
bool write(const QString& path);

} // namespace tinyraf
