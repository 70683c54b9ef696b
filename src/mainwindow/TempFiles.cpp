/*
 * Finds leftover preview thumbnails by the form of their names alone and deletes them.
 */
#include "mainwindow/TempFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace tempfiles {

bool isLeftoverName(const QString& fileName) {
    // Anchoring makes the whole name match, so a name ending in ".jpg.bak" is kept; the prefix and
    // extension are case-sensitive.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        QStringLiteral("kst-(?:[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}"
                       "|[0-9a-fA-F]{32})\\.(?:jpg|tiff)")));
    return form.match(fileName).hasMatch();
}

int removeLeftovers(const QString& folder) {
    // An empty path would mean the working folder.
    if (folder.isEmpty())
        return 0;
    const QDir dir(folder);
    int removed = 0;
    // The listing is complete before the first deletion, so removing files does not disturb the
    // loop.
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files))
        if (isLeftoverName(file.fileName()) && QFile::remove(file.absoluteFilePath()))
            ++removed;
    return removed;
}

} // namespace tempfiles
