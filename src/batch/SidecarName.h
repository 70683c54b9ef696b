#pragma once

#include <QString>
#include <QStringList>

// Where a media file's JSON side-car lies: beside it, under one of the names a photo service's
// export gives it.
namespace batch {

// The side-car names for a media file name, in the order they are tried. First the four exact
// names ("IMG.JPG.json", "IMG.json", "IMG.supplemental-metadata.json",
// "IMG.JPG.supplemental-metadata.json"); then the names the export derives:
// - a name the export cut to 51 characters, ".json" kept ("PXL_20230512_143022123.jpg" has
//   "PXL_20230512_143022123.jpg.supplemental-metada.json");
// - a numbered copy's counter behind the suffix ("IMG(1).jpg" has "IMG.jpg(1).json");
// - an edited copy's original's names ("IMG-edited.jpg" has "IMG.jpg.json").
// Characters are counted as Unicode code points. A derived name is only ever this file's own: the
// exact cut of its own (or its original's) name, with its own counter.
QStringList sidecarNames(const QString& mediaName);

// The first of the media file's side-car names beside it that is a regular file; empty when there
// is none.
QString sidecarPath(const QString& mediaPath);

} // namespace batch
