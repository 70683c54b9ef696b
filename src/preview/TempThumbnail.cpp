/*
 * Names temporary thumbnail files and ties each file's deletion to one owner object, for which an
 * empty path means that it owns nothing.
 */
#include "preview/TempThumbnail.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace tempthumbnail {

QString newPath(const QString& folder, const QString& extension) {
    if (!QDir::isAbsolutePath(folder))
        return QString();
    const QString uuid = QUuid::createUuid().toString(QUuid::Id128).toUpper();
    return folder + QStringLiteral("kst-") + uuid + extension;
}

} // namespace tempthumbnail

OwnedThumbnailFile::OwnedThumbnailFile(OwnedThumbnailFile&& other) noexcept : m_path(other.m_path) {
    // Otherwise the source's destructor would delete the file its new owner holds.
    other.m_path.clear();
}

OwnedThumbnailFile& OwnedThumbnailFile::operator=(OwnedThumbnailFile&& other) noexcept {
    if (this != &other) {
        // Must precede the assignment, which overwrites the only record of the old file.
        remove();
        m_path = other.m_path;
        other.m_path.clear();
    }
    return *this;
}

void OwnedThumbnailFile::remove() {
    if (m_path.isEmpty())
        return;
    QFile::remove(m_path);
    m_path.clear();
}
