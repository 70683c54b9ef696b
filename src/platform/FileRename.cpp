#include "platform/FileRename.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

bool noReplaceRenameTried = true;

// For file systems without the no-replace rename: a second name for the file, which fails when the
// name is taken, then the old name goes. Neither step can replace a file.
int linkThenUnlink(const QByteArray& from, const QByteArray& to) {
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    if (::unlink(from.constData()) != 0) {
        const int error = errno;
        ::unlink(to.constData());
        return error;
    }
    return 0;
}

} // namespace

int renameWithoutReplacing(const QString& fromPath, const QString& toPath) {
    const QByteArray from = QFile::encodeName(fromPath);
    const QByteArray to = QFile::encodeName(toPath);
    if (!noReplaceRenameTried)
        return linkThenUnlink(from, to);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    const int error = errno;
    if (error == EINVAL || error == ENOSYS) // the file system cannot do it
        return linkThenUnlink(from, to);
    return error;
}

void setNoReplaceRenameTried(bool tried) {
    noReplaceRenameTried = tried;
}

} // namespace platform
