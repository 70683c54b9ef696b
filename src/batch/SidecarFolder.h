#pragma once

#include <QString>
#include <functional>

// What the choice of a media file's side-car asks of the folder it lies in. Names are plain file
// names in that folder.
namespace batch {

struct SidecarFolder {
    // A regular file of that name lies in the folder.
    std::function<bool(const QString& name)> holdsFile;
    // The side-car's "title", the name its photo was uploaded under; empty when the side-car has
    // none or cannot be read.
    std::function<QString(const QString& sidecarName)> titleOf;
    // The two names lie in the folder and are one file (on a file system that ignores letter case,
    // "IMG.JPG" and "IMG.jpg" are).
    std::function<bool(const QString& name, const QString& otherName)> sameFile;
};

// The folder on disk; `folder` ends in "/".
SidecarFolder sidecarFolderOnDisk(const QString& folder);

} // namespace batch
