/*
 * Answers the questions about a folder from the disk, afresh at each call. The functions hold
 * their own copy of the folder's path, so they may outlive the caller's string, and they join it
 * to the name as it stands, without adding a separator.
 */
#include "batch/SidecarFolder.h"

#include "batch/ListedFile.h"
#include "batch/SidecarJson.h"

#include <QFile>
#include <filesystem>

namespace batch {

namespace {

std::filesystem::path nativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

SidecarFolder sidecarFolderOnDisk(const QString& folder) {
    SidecarFolder onDisk;
    onDisk.holdsFile = [folder](const QString& name) {
        return entryState(folder + name) == EntryState::RegularFile;
    };
    onDisk.titleOf = [folder](const QString& sidecarName) {
        const std::optional<Sidecar> sidecar = readSidecar(folder + sidecarName);
        return sidecar ? sidecar->title : QString();
    };
    onDisk.sameFile = [folder](const QString& name, const QString& otherName) {
        std::error_code error;
        // The overload with an error code reports failure without a filesystem_error: names that
        // cannot be compared count as different files.
        return std::filesystem::equivalent(nativePath(folder + name), nativePath(folder + otherName),
                                           error) &&
               !error;
    };
    return onDisk;
}

} // namespace batch
