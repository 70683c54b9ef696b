#pragma once

#include <QString>
#include <optional>

namespace platform {

// What the file system says of a file that any write to it changes: its size and its modification
// and status-change times, to the nanosecond. Two stamps of the same path differ when the file was
// written, cut, replaced or moved away in between.
struct FileStamp {
    long long size = 0;
    long long modifiedSeconds = 0;
    long modifiedNanoseconds = 0;
    long long changedSeconds = 0;
    long changedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at path (links followed); none when there is no such file.
std::optional<FileStamp> fileStamp(const QString& path);

} // namespace platform
