#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// A log file that more than one process may write at the same time, such as two windows of the
// program on one configuration folder. Every write goes to the file's end as it is at that moment
// (the file is opened for appending only), so no writer leaves a hole or writes over another's
// lines. Each writer holds a shared advisory lock (flock) for as long as it has the file open, and
// empties the file at the opening only when it could lock it alone: no writer cuts a log that
// another is still writing.
class SharedLogFile {
  public:
    SharedLogFile() = default;
    ~SharedLogFile();
    SharedLogFile(const SharedLogFile&) = delete;
    SharedLogFile& operator=(const SharedLogFile&) = delete;

    // Opens the file, creating it when missing. False, with the system's words in error, when it
    // cannot be opened or emptied.
    bool open(const QString& path, QString* error);
    // True when another writer had the file open at the opening, so its content was kept.
    bool joinedAnother() const { return m_joinedAnother; }
    // Writes the bytes at the file's end in one piece. The room is taken first, so a full disk
    // leaves no cut piece behind; false, with the system's words in error, when it fails.
    bool append(const QByteArray& bytes, QString* error);
    // Closes the file and gives up the lock.
    void close();

  private:
    int m_descriptor = -1;
    bool m_joinedAnother = false;
};

} // namespace platform
