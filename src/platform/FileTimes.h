#pragma once

#include <QDateTime>
#include <QString>
#include <filesystem>
#include <optional>

namespace platform {

// Sets a file's modification time to the given moment, to the whole second; its access time stays.
// False when the system refuses (no permission, a missing file).
bool setModificationTime(const QString& path, const QDateTime& moment);

// A file's modification time as the file system keeps it, to the nanosecond, for putting it back
// later with restoreModificationTime; none when it cannot be read.
std::optional<std::filesystem::file_time_type> modificationTime(const QString& path);

// Gives the file a modification time that modificationTime read. False when the system refuses.
bool restoreModificationTime(const QString& path, std::filesystem::file_time_type time);

// A time that modificationTime read, as a moment in local time, to the millisecond.
QDateTime toDateTime(std::filesystem::file_time_type time);

} // namespace platform
