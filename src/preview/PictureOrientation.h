#pragma once

#include <QImage>
#include <QImageIOHandler>
#include <QSize>
#include <QString>
#include <QStringList>

// How a picture is turned and mirrored to stand upright, as a file's Orientation tag tells, in the
// terms of Qt's image readers (which apply a picture's own orientation the same way).
namespace pictureorientation {

using Transformations = QImageIOHandler::Transformations;

// The transformations for ExifTool's Orientation value ("Rotate 90 CW", ...); none for
// "Horizontal (normal)" and for any value it does not know.
Transformations fromValue(const QString& value);
// The Orientation of an ExifTool "-S -g0" tag dump: that of its first Orientation line, none without one.
Transformations fromDump(const QStringList& dumpLines);

// Whether the picture is turned a quarter: its width and height change places.
bool turnsSideways(Transformations transformations);
// The size of a picture of the stored size once it stands upright.
QSize upright(const QSize& stored, Transformations transformations);
// The picture turned and mirrored upright.
QImage applied(const QImage& picture, Transformations transformations);

} // namespace pictureorientation
