#pragma once

#include "batch/BatchForm.h"
#include "batch/DateSteps.h"
#include "batch/ExiftoolCommand.h"
#include "batch/FileTimesBeforeRun.h"
#include "batch/RawFileTags.h"
#include "batch/RunArguments.h"
#include "batch/RunLog.h"
#include "batch/WriteListedFile.h"
#include "batch/WrittenFiles.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>

namespace platform {
class Shell;
}

namespace batch {

class BatchHost;
class BatchView;
class FileRunner;
class MovieHeaderReader;
class RunGuard;

// One batch run: checks the form that the view hands over, then writes every listed file that
// exists and has something to write through ExifTool, logging each write and each listed file that
// is gone or no longer a regular file (a camera maker's raw file is not stripped and keeps the tags by
// which raw converters read it, which is logged too), reports the end in the view's status line (with
// how many files failed and how many raw files kept tags, and where the log is) and empties the file
// list. A problem in the fields stops the run
// before any file is touched; a failure part-way ends it, and the user is told once the run has cleaned
// up. A run log that cannot be written stops the run before the next file: the user is told why and how
// far it came, the written files leave the list and the others stay. The host holds the file list, reads
// the files' tags and shows the messages.
class BatchRun {
  public:
    BatchRun(BatchView& view, BatchHost& host);
    virtual ~BatchRun() = default;

    void run();

    static constexpr int kYieldMilliseconds = 30;

  protected:
    // The checks of the date fields by date source; they tidy the fields and build the run's dates.
    virtual void checkDateFields(QString& checkMessages);
    // A renaming pattern shorter than 3 characters while Rename is ticked.
    virtual void checkRenameName(QString& checkMessages);
    // The date source of the file at the list index; runs in removal mode too. shell: the run's
    // shell, for reading the file's own tags. Notes the file's modification time before its write.
    virtual void takeFileDate(qsizetype index, const QString& entry, platform::Shell& shell,
                              FileArguments& file);
    // fileType: the file's type name, lower-cased (movies get their own date tags). A shift that
    // would carry a movie's header date out of the years the header holds leaves the header alone:
    // movieHeaders reads the header dates.
    virtual void addDateArguments(const QString& entry, const QString& fileType,
                                  MovieHeaderReader& movieHeaders, FileArguments& file);
    // True when a file was renamed or got a file date.
    virtual bool renameFiles();
    virtual bool setFileDates();

    BatchView& m_view;
    BatchHost& m_host;
    BatchForm m_form;
    DateSteps m_dates;
    FileTimesBeforeRun m_timesBefore;

  private:
    // A fixed shift that would take a listed file's date out of the years 1 to 9999 adds a problem.
    void checkShiftedYears(QString& checkMessages);
    // The message of a run stopped by its log, to be shown once the run has cleaned up.
    std::optional<QString> runSteps();
    QString checkFields();
    bool writeFiles(const RunArguments& run, qsizetype listedCount);
    FileOutcome writeEntry(qsizetype index, const RunArguments& run, FileRunner& runner);
    // The entry at the list index names a file that the run wrote for the earlier entry.
    FileOutcome shareWrite(qsizetype index, qsizetype earlier, FileRunner& runner);
    void noteOutcome(qsizetype index, FileOutcome outcome);
    // The files that the end line counts as failed.
    qsizetype failedCount() const;
    // The end line's words after the count of files, if any files failed or camera raw files kept tags.
    QString endNotes() const;
    // Takes the written files off the list and tells how far the run came.
    QString stopAfterLogFailure(const RunLogFailure& failure, qsizetype listedCount);
    void removeFromList(const QSet<qsizetype>& indexes);
    // The absolute paths of the listed regular files, in list order.
    QStringList listedRegularFiles(qsizetype listedCount) const;
    bool runPasses();
    bool renamePassDue() const;
    bool fileDatePassDue() const;
    void reportEnd(qsizetype listedCount);
    // The run's fixed shift as the file-date pass applies it: none in a removal run.
    std::optional<qint64> fileDateShift() const;
    // The time the file at the list index had before the run, when its date tag (as the tag reader
    // found it) is the file system's own.
    std::optional<std::filesystem::file_time_type> ownTimeBeforeRun(qsizetype index,
                                                                    const QString& dateTag) const;
    // The tag reader's items of the file at the list index, its own date put back when they hold
    // no date but the file system's.
    QStringList withOwnFileDate(qsizetype index, const QStringList& items) const;

    // The run's log, open from the first write to the end of the passes.
    std::optional<RunLog> m_log;
    // The list indexes of the files whose write failed, that were gone or no regular file at their
    // turn, or that a removal passed over; the passes after the writes leave their names and dates alone.
    QSet<qsizetype> m_failed;
    // The files that the run's writes left, for the later names of one file.
    WrittenFiles m_writtenFiles;
    // The list indexes of the files that ExifTool wrote.
    QSet<qsizetype> m_written;
    // The list indexes of the camera raw files that kept what such a file must keep of what the run
    // asked: tags held back, or all of them when a removal passed over it. The end line counts them
    // apart from the failed files; the passes treat them as the files they are otherwise.
    QSet<qsizetype> m_keptRawFileTags;
    // The tags that the camera raw file written for a list index kept, for its later names.
    QHash<qsizetype, QList<RawFileTag>> m_heldBackTags;
    // The list index of the file whose turn it is.
    qsizetype m_turn = 0;
};

} // namespace batch
