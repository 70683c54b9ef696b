#pragma once

#include <QImage>
#include <QString>

// Reading pictures for previews. The format is always decided by the file's content, never by its
// name: a thumbnail tool may write a JPEG or a PPM into a file named ".tiff".
namespace picturedecoding {

// The file's picture; a null image when the file is missing or holds no picture Qt can read.
QImage readPicture(const QString& path);

// The picture of a previewed file itself: Qt's readers first; when they give nothing (or a picture
// with a negative horizontal resolution), the route through the system's image kit, which exists on
// macOS only and gives nothing here.
QImage decodeFile(const QString& path);

// The image kit's picture of a file: always a null image on Linux.
QImage imageKitPicture(const QString& path);

} // namespace picturedecoding
