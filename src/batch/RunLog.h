#pragma once

#include "batch/BatchForm.h"
#include "batch/MovieHeaderDates.h"
#include "batch/RawFileTags.h"
#include "platform/Exceptions.h"
#include "platform/SharedLogFile.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace batch {

// The run log cannot be created or written; the run stops there.
class RunLogFailure : public platform::IOException {
  public:
    explicit RunLogFailure(const QString& reason);

    // The system's words, such as "No space left on device".
    QString reason;
    // Set when the log failed after ExifTool's write of a file had ended: whether it wrote the file.
    std::optional<bool> fileWritten;
    // For a failed write, what its record in the log would have said of why.
    QString unloggedNote;
};

// Whether ExifTool writes the other tags asked for into a camera raw file that keeps some, or no other
// tag was asked for and ExifTool does not run for it.
enum class OtherTags { Written, NoneAsked };

// The run log "kst.log" in the preferences folder, made anew for every run that passed its checks and
// has a file listed. Each ExifTool write adds four lines: the local date and time, "shellCmd : " with
// the command, "Shell error : " with the exit code and "Shell result : " with ExifTool's output; a
// listed file that is gone or no longer a regular file at its turn, a camera raw file that a removal
// of tags passes over, one that keeps its Make and Model or other tags by which raw converters read it,
// or a movie whose date its header cannot hold, adds two for each (before ExifTool's four, when ExifTool
// writes its other tags); so does a file whose time the file system could not hold, in the file-date
// pass after the writes. Every record goes to the file at once, so the log stays readable after a crash.
// A run in another window that still writes the log keeps it: this run then adds its records after a
// line that says so, and the two runs' records may alternate.
class RunLog {
  public:
    static QString path();

    // Creates the log, replacing an earlier one that no other run writes; throws RunLogFailure
    // when it cannot.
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
    // The same for a camera raw file that a removal of tags passed over: "Raw file not stripped : "
    // with its path and why, in the words of what the removal takes away.
    void writeRawNotStripped(const QString& path, RemovalChoice removal);
    // The same for a camera raw file that keeps its Make and Model: "Make and Model not written : "
    // with its path, why, and whether ExifTool writes the file's other tags.
    void writeMakeAndModelKept(const QString& path, OtherTags others);
    // The same for a camera raw file that keeps other tags by which raw converters read it: "Raw tags
    // not written : " with its path, each tag with why, and whether ExifTool writes its other tags.
    void writeRawTagsKept(const QString& path, const QList<RawFileTag>& tags, OtherTags others);
    // The same for a movie whose date its header cannot hold, before ExifTool's four: "Movie header
    // dates kept : " with its path, the date, the range the header holds and what was written instead.
    void writeMovieHeaderKept(const QString& path, const MovieHeaderKept& kept);
    // A record of two lines for a file whose time the file system could not hold, from the file-date
    // pass: "File time not set : " with its path, the time asked for and the time the file system
    // kept instead (invalid when it cannot be read).
    void writeFileTimeNotHeld(const QString& path, const QDateTime& wanted, const QDateTime& kept);
    void close();

  private:
    // Throws RunLogFailure when the text cannot be written whole.
    void write(const QString& text);

    platform::SharedLogFile m_file;
};

} // namespace batch
