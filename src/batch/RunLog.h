#pragma once

#include <QFile>
#include <QString>

namespace batch {

// The run log "kst.log" in the preferences folder, made anew for every run that passed its checks.
// Each ExifTool write adds four lines: the local date and time, "shellCmd : " with the command,
// "Shell error : " with the exit code and "Shell result : " with ExifTool's output; a listed file
// that is gone or no longer a regular file at its turn adds two. Every record is flushed at once, so the log
// stays readable after a crash.
class RunLog {
  public:
    static QString path();

    // Creates the log, replacing an earlier one; throws platform::IOException when it cannot.
    RunLog();

    // The first two lines, before ExifTool starts.
    void writeCommand(const QString& commandLine);
    // The last two lines, after ExifTool ended.
    void writeOutcome(int exitCode, const QString& output);
    // A record of two lines for a listed file that was gone at its turn: the local date and time,
    // and "File not found : " with its path.
    void writeNotFound(const QString& path);
    // The same for a listed file whose place a folder, a pipe or a device has taken: "Not a regular
    // file : " with its path.
    void writeNotRegularFile(const QString& path);
    void close();

  private:
    void write(const QString& text);

    QFile m_file;
};

} // namespace batch
