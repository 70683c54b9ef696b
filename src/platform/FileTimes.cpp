#include "platform/FileTimes.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

bool setModificationTime(const QString& path, const QDateTime& moment) {
    if (path.isEmpty() || !moment.isValid())
        return false;
    timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time_t(moment.toSecsSinceEpoch());
    times[1].tv_nsec = 0;
    return utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

} // namespace platform
