#pragma once

#include <QDateTime>
#include <QString>

namespace platform {

// Sets a file's modification time to the given moment, to the whole second; its access time stays.
// False when the system refuses (no permission, a missing file).
bool setModificationTime(const QString& path, const QDateTime& moment);

} // namespace platform
