#pragma once

#include <QHashFunctions>
#include <QString>

namespace platform {

// What makes a file the same file whatever path leads to it (a symbolic link on the way, a second
// hard link): its device and inode. A path that leads to no file is known by its text.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    QString missingPath; // empty for a file that exists

    bool operator==(const FileIdentity&) const = default;
};

size_t qHash(const FileIdentity& identity, size_t seed = 0);

// One look at the file system.
FileIdentity fileIdentity(const QString& path);

} // namespace platform
