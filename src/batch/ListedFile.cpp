/*
 * Sorts a path into one EntryState with at most one query of the file system.
 */
#include "batch/ListedFile.h"

#include <QFile>
#include <filesystem>

namespace batch {

EntryState entryState(const QString& entry) {
    if (entry.isEmpty())
        return EntryState::Empty;
    std::error_code error;
    // status() follows symbolic links, so a link counts as what it points at, and a dangling one
    // as missing.
    const auto status = std::filesystem::status(QFile::encodeName(entry).toStdString(), error);
    if (error || !std::filesystem::exists(status))
        return EntryState::Missing;
    if (std::filesystem::is_directory(status))
        return EntryState::Folder;
    if (!std::filesystem::is_regular_file(status))
        return EntryState::NotRegularFile;
    return EntryState::RegularFile;
}

} // namespace batch
