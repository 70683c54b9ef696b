#pragma once

#include "platform/FileIdentity.h"

#include <QHash>
#include <QString>
#include <optional>

namespace batch {

// The files that the run's writes left, known by device and inode, each with the list index of the
// entry whose write left it. A name listed later that leads to one of them (a second hard link of a
// file written in place) already holds the run's write: writing it again would shift its dates or
// append its keywords twice. A write that keeps the original gives the written name a new file, so
// the original's other names are still to be written.
class WrittenFiles {
  public:
    // The file at path was just written for the entry at the list index.
    void note(qsizetype index, const QString& path);
    // The list index of the write that the file at path holds, if any. Asked at the entry's turn:
    // an earlier write may have given the name another file.
    std::optional<qsizetype> writtenFor(const QString& path) const;
    // How many files the run wrote, each counted once whatever names it has; a file that its write
    // moved or renamed counts too.
    qsizetype count() const { return m_indexes.size() + m_movedAway; }

  private:
    QHash<platform::FileIdentity, qsizetype> m_indexes;
    // Writes that left no file under the written name: an own tag gave it another name or folder.
    qsizetype m_movedAway = 0;
};

} // namespace batch
