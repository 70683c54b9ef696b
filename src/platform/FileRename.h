#pragma once

#include <QString>

namespace platform {

// Gives the file at fromPath the path toPath, in one step that never replaces a file: when toPath
// is taken the call fails with EEXIST, also when another program creates that name at the same
// moment. Nothing is copied. Returns 0 on success, otherwise the system's error number (errno).
int renameWithoutReplacing(const QString& fromPath, const QString& toPath);

// Whether the kernel's no-replace rename is tried first. Tests switch it off to take the way that
// file systems without it take: a second name for the file, then the old name goes.
void setNoReplaceRenameTried(bool tried);

} // namespace platform
