#pragma once

#include "batch/SidecarFolder.h"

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

// The media file's side-car in the folder: the first of its side-car names that the folder holds
// as a file. One of the derived names is passed over when its side-car's title names another file
// of the folder, unless this file is a numbered or edited copy of that one: the export cuts the
// long names of two photos alike. A title that names no file there (the export cuts long media
// names too), or none at all, does not pass a side-car over, and the four exact names are taken
// whatever their title. The title is looked up as given and in its composed and decomposed Unicode
// forms, with the letter case the folder's file system has. Empty when there is none.
QString chooseSidecar(const QString& mediaName, const SidecarFolder& folder);

// The media file's side-car beside it on disk (chooseSidecar); empty when there is none.
QString sidecarPath(const QString& mediaPath);

} // namespace batch
