/*
 * Cuts a path after its last "/" and a name before its last ".", so that the two halves joined
 * give the input again.
 */
#include "batch/PathParts.h"

namespace batch {

// Without a "/" lastIndexOf gives -1 and the cut falls at 0: nothing here, the whole text in
// fileNameOf.
QString folderOf(const QString& path) {
    return path.left(path.lastIndexOf(u'/') + 1);
}

QString fileNameOf(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// ".profile" has an empty stem and is all extension.
FileNameParts splitFileName(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return {fileName, QString()};
    return {fileName.left(dot), fileName.mid(dot)};
}

} // namespace batch
