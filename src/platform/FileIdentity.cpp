/*
 * Asks stat, which follows symbolic links, so paths to one file give equal device and inode. When
 * stat fails, the numbers stay 0 and the path's text alone decides.
 */
#include "platform/FileIdentity.h"

#include <QFile>
#include <sys/stat.h>

namespace platform {

size_t qHash(const FileIdentity& identity, size_t seed) {
    return qHashMulti(seed, identity.device, identity.inode, identity.missingPath);
}

FileIdentity fileIdentity(const QString& path) {
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {0, 0, path};
    return {quint64(status.st_dev), quint64(status.st_ino), {}};
}

} // namespace platform
