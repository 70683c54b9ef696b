/*
 * Writes a whole-second time through utimensat, and reads and restores full-precision times
 * through std::filesystem. The error_code overloads used there turn a failure into an empty or
 * false result instead of an exception.
 */
#include "platform/FileTimes.h"

#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

namespace {

std::filesystem::path nativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

bool setModificationTime(const QString& path, const QDateTime& moment) {
    if (path.isEmpty() || !moment.isValid())
        return false;
    timespec times[2];
    times[0].tv_sec = 0;
    // With UTIME_OMIT the system leaves the access time alone and ignores this entry's tv_sec.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time_t(moment.toSecsSinceEpoch());
    times[1].tv_nsec = 0;
    return utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

std::optional<std::filesystem::file_time_type> modificationTime(const QString& path) {
    std::error_code unreadable;
    const std::filesystem::file_time_type time =
        std::filesystem::last_write_time(nativePath(path), unreadable);
    if (unreadable)
        return std::nullopt;
    return time;
}

bool restoreModificationTime(const QString& path, std::filesystem::file_time_type time) {
    std::error_code refused;
    std::filesystem::last_write_time(nativePath(path), time, refused);
    return !refused;
}

QDateTime toDateTime(std::filesystem::file_time_type time) {
    // file_clock may count from an epoch other than 1970, so the time is converted to the system
    // clock first. floor rounds towards the past on both sides of 1970: -0.5 ms becomes -1, where
    // a plain cast would give 0.
    const auto sinceEpoch = std::chrono::file_clock::to_sys(time).time_since_epoch();
    return QDateTime::fromMSecsSinceEpoch(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count());
}

} // namespace platform
