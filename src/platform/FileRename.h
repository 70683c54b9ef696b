#pragma once

#include <QString>

namespace platform {

// Gives the file at fromPath the path toPath, in one step that never replaces a file: when toPath
// is taken the call fails with EEXIST, also when another program creates that name at the same
// moment. Nothing is copied. Returns 0 on success, otherwise the system's error number (errno).
int renameWithoutReplacing(const QString& fromPath, const QString& toPath);

} // namespace platform
