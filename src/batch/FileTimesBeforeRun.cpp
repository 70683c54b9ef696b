/*
 * Keeps modification times by list index and reports an index without one as none, not as a
 * default time.
 */
#include "batch/FileTimesBeforeRun.h"

#include "platform/FileTimes.h"

namespace batch {

void FileTimesBeforeRun::note(qsizetype index, const QString& path) {
    if (const auto time = platform::modificationTime(path))
        m_times.insert(index, *time);
}

// If the earlier entry has no time, nothing is inserted and whatever this index held stays.
void FileTimesBeforeRun::noteSameFile(qsizetype index, qsizetype earlier) {
    if (const auto time = at(earlier))
        m_times.insert(index, *time);
}

std::optional<std::filesystem::file_time_type> FileTimesBeforeRun::at(qsizetype index) const {
    const auto found = m_times.constFind(index);
    if (found == m_times.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace batch
