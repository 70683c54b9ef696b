/*
 * Fills all five values from a single stat call, so they describe one moment; an empty path or a
 * failed stat gives none.
 */
#include "platform/FileStamp.h"

#include <QFile>
#include <sys/stat.h>

namespace platform {

std::optional<FileStamp> fileStamp(const QString& path) {
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileStamp{status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_ctim.tv_sec,
                     status.st_ctim.tv_nsec};
}

} // namespace platform
