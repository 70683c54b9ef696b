#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// Tiny camera makers' raw files built on TIFF, for tests: each holds a 96x64 16-bit raw picture with an
// RGGB colour filter, an embedded picture and the EXIF of a shot. dcraw, the LibRaw tools and ExifTool
// read them as the camera's files, and ExifTool writes them.
// - Nef: a Nikon D70's NEF: a 64x48 RGB picture in the first directory, the raw picture in its
//   sub-directory and a Nikon maker note in the EXIF.
// - Cr2: a Canon EOS 5D's CR2: the CR2 header, a 160x120 JPEG preview in the first directory, the EXIF
//   with a Canon maker note that holds the camera's model ID, a JPEG thumbnail in the second directory
//   and the raw picture (uncompressed) in the fourth.
// - Rw2: a Panasonic DMC-GH2's RW2: Panasonic's raw directory with the sensor's size and colour
//   pattern, the raw data's offset and an embedded 160x120 JPEG.
namespace tinytiffraw {

enum class Kind { Nef, Cr2, Rw2 };

inline constexpr QSize kRawSize{96, 64};

// The same bytes on every call.
QByteArray bytes(Kind kind);
// False when the file could not be written.
bool write(const QString& path, Kind kind);

} // namespace tinytiffraw
