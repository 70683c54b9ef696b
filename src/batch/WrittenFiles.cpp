/*
 * Both methods read the identity from disk when called, so they depend on their timing around a
 * write.
 */
#include "batch/WrittenFiles.h"

namespace batch {

void WrittenFiles::note(qsizetype index, const QString& path) {
    const platform::FileIdentity identity = platform::fileIdentity(path);
    // Noting the same file again replaces its index, so the count stays the same.
    if (identity.missingPath.isEmpty())
        m_indexes.insert(identity, index);
    else
        ++m_movedAway;
}

std::optional<qsizetype> WrittenFiles::writtenFor(const QString& path) const {
    const platform::FileIdentity identity = platform::fileIdentity(path);
    const auto found = m_indexes.constFind(identity);
    if (!identity.missingPath.isEmpty() || found == m_indexes.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace batch
