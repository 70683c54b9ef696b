#pragma once

#include <QString>

// The parts of a listed file's path ("/photos/trip/IMG_1.JPG").
namespace batch {

// The folder with its closing "/" ("/photos/trip/"); empty for a bare name.
QString folderOf(const QString& path);

// The file's own name: what follows the last "/" ("IMG_1.JPG").
QString fileNameOf(const QString& path);

// A file name's parts: the extension is "." and the text after the last "."; empty without a dot.
struct FileNameParts {
    QString stem;
    QString extension;
};
FileNameParts splitFileName(const QString& fileName);

} // namespace batch
