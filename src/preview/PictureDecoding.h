#pragma once

#include "preview/PictureOrientation.h"
#include "preview/ThumbnailLayout.h"

#include <QImage>
#include <QSize>
#include <QString>

// Reading pictures for previews. The format is always decided by the file's content, never by its
// name: a thumbnail tool may write a JPEG or a PPM into a file named ".tiff".
namespace picturedecoding {

// Qt refuses pictures that need more than 128 MiB by default: a 36-megapixel JPEG or a 17-megapixel
// TIFF of 16 bits a channel. Previews allow what a 100-megapixel picture of four 16-bit channels needs.
inline constexpr int kAllocationLimitMiB = 800;

// How a preview reads a picture.
struct Reading {
    int viewerWidth = thumbnaillayout::kViewerWidth; // the picture is drawn fitted to this width
    // The previewed file's orientation, for a picture that carries none of its own (a thumbnail
    // taken out of a raw file, say); none for a movie's frame.
    pictureorientation::Transformations fileOrientation = QImageIOHandler::TransformationNone;
};

struct Picture {
    QImage image; // upright; read at the size it is drawn where the format can, else whole
    QSize size;   // the whole picture's upright size; invalid when there is no picture
};

// The file's picture; a null image when the file is missing or holds no picture Qt can read.
Picture readPicture(const QString& path, const Reading& reading = {});

// The picture of a previewed file itself: Qt's readers first; when they give nothing (or a picture
// with a negative horizontal resolution), the route through the system's image kit, which exists on
// macOS only and gives nothing here.
Picture decodeFile(const QString& path, const Reading& reading = {});

// The image kit's picture of a file: always a null image on Linux.
QImage imageKitPicture(const QString& path);

} // namespace picturedecoding
