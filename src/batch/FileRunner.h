#pragma once

#include "batch/IptcStorage.h"
#include "batch/MovieHeaderReader.h"
#include "batch/RunLog.h"
#include "platform/FileStamp.h"
#include "platform/Shell.h"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

namespace batch {

// Runs ExifTool's write command for one file after another through the run's one shell and logs
// each run. ExifTool's exit code and output only reach the log. The window is painted while ExifTool
// works.
class FileRunner {
  public:
    // exiftool: the stored path, possibly in double quotes.
    FileRunner(const QString& exiftool, RunLog& log);

    // Runs ExifTool with the arguments (the file's path last) and waits for its end, without a
    // time-out. True when ExifTool succeeded: only then does the file count as changed. A failed
    // write is logged with why, when the run knows more than ExifTool said: ended by a signal, or
    // its temporary file left beside the file, and then which of the two copies is whole; a whole
    // temporary file is given the file's modification time from before the write. A log
    // that fails once ExifTool has ended says in its RunLogFailure whether the file was written.
    bool write(const QStringList& arguments);
    // A listed file that is gone when its turn comes; no ExifTool runs for it.
    void logNotFound(const QString& path);
    // A listed file whose place a folder, a pipe or a device has taken; no ExifTool runs for it.
    void logNotRegularFile(const QString& path);
    // A camera raw file that a removal of tags must not touch; no ExifTool runs for it.
    void logRawNotStripped(const QString& path, RemovalChoice removal);
    // A camera raw file that keeps tags by which raw converters read it, its Make and Model told apart
    // from the others; before ExifTool writes its other tags, if any.
    void logTagsHeldBack(const QString& path, const QList<RawFileTag>& tags, OtherTags others);
    // A movie whose date its header cannot hold; before ExifTool writes its other dates.
    void logMovieHeaderKept(const QString& path, const MovieHeaderKept& kept);

    // The run's shell, shared with the steps that read a file's tags during the run.
    platform::Shell& shell() { return m_shell; }
    // How the run's files store their IPTC text, read through the run's shell.
    IptcStorageReader& iptcStorage() { return m_iptcStorage; }
    // The header dates of the run's movies, read through the run's shell.
    MovieHeaderReader& movieHeaders() { return m_movieHeaders; }

  private:
    struct FileBeforeWrite {
        std::optional<platform::FileStamp> stamp;
        std::optional<std::filesystem::file_time_type> modified;
        bool hadTemporaryFile = false;
    };
    // Looks at what a failed write left beside the file, gives a whole temporary file the file's
    // time from before the write, and returns what the log should say beyond ExifTool's output.
    QString afterFailure(const QString& path, const FileBeforeWrite& before) const;

    QString m_exiftool;
    RunLog& m_log;
    platform::Shell m_shell;
    IptcStorageReader m_iptcStorage{m_exiftool, m_shell};
    MovieHeaderReader m_movieHeaders{m_exiftool, m_shell};
};

} // namespace batch
