#pragma once

#include <QString>

namespace batch {

// What a file-list entry points at. Only a regular file is handed to ExifTool: a pipe or a device
// named like a photo would block the run.
enum class EntryState { Empty, Missing, Folder, NotRegularFile, RegularFile };

EntryState entryState(const QString& entry);

} // namespace batch
