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

// The file's thumbnail: whole; told with a length that runs past the end of the file, which the raw
// tools identify but fail to extract; all zero bytes, which simple_dcraw starts to write as a
// picture but cannot convert; or none at all (no sub-directory), the raw picture alone.
enum class Thumbnail { Whole, PastTheEnd, Zeroed, None };

QByteArray bytes(Thumbnail thumbnail = Thumbnail::Whole);
// False when the file could not be written.
bool write(const QString& path, Thumbnail thumbnail = Thumbnail::Whole);

} // namespace tinydng
