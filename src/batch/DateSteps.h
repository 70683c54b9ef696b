#pragma once

#include "batch/BatchForm.h"
#include "batch/DateArguments.h"
#include "batch/ExiftoolCommand.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace batch {

// One tag of the file being handled as the tag reader read it: its first item ("0" when the file lacks
// the tag or holds no date in it) and the offset from UTC in seconds that the file states for that
// date, if it states one (see tagdump::statedOffsetOf).
struct TagReading {
    QString value;
    std::optional<int> statedOffset = std::nullopt;
};
using TagReader = std::function<TagReading(const QString& tagName)>;

// The date work of one batch run, by the form's date source (App::useDate): 0 new dates or a fixed
// shift from the date rows, 1 and 2 the file's birth or modification time, 3 and 4 the file's or
// its folders' names, 5 one of the file's tags, 6 its JSON side-car.
class DateSteps {
  public:
    // Check phase: the checks of the date source, which tidy the form's date texts; then, when no
    // problem was found, the run's new dates or fixed shift (source 0) or step (sources 3 and 4).
    void check(BatchForm& form, QString& checkMessages);
    // Check phase, after check() found no problem: what the run's dates give the listed files,
    // worked out before any file is written. A new date that an interval steps out of the years 1
    // to 9999 adds a problem; a burst's sub-seconds get the digits of the run's largest number.
    void checkListedFiles(const BatchForm& form, const QStringList& listedFiles, QString& checkMessages);

    // The date a file takes from its source; also in removal mode. The side-car adds its caption
    // and position groups to the file. True when the file took a date that is set, not shifted.
    bool takeFileDate(const BatchForm& form, const QString& entry, const TagReader& readTag,
                      FileArguments& file);

    // The file's date and burst arguments (not in removal mode), with the moment that they set its
    // dates to. Called after takeFileDate for the same file, which notes whether its source gave it a
    // date at all.
    void addArguments(const BatchForm& form, bool movie, FileArguments& file);

    // The file at the list index was written with these date arguments, which set its dates to the
    // moment when they set any.
    void noteWritten(qsizetype index, const QStringList& dateArgs, const std::optional<QDateTime>& moment);
    // The entry at the list index names the file of the earlier entry, which the run wrote already.
    void noteSameFile(qsizetype index, qsizetype earlier);

    // The date arguments that the run's fixed shift gives every file of its kind; none when the run
    // shifts no date.
    QStringList shiftArguments(const BatchForm& form, bool movie) const;

    // The fixed shift in seconds that the run built, if it built one.
    std::optional<qint64> fixedShift() const { return m_dates.fixedShift; }
    // The date tags that the run shifted in the file at the list index (lower-cased).
    QStringList shiftedTags(qsizetype index) const { return m_shifted.value(index); }
    // The file date of the file at the list index from the tag reader's items of its date tag
    // (dateTag): the moment the run set that tag to, when it set it and the items show its clock
    // text; else the items read as local time, moved by the shift.
    std::optional<QDateTime> fileDate(qsizetype index, const QStringList& items, const QString& dateTag,
                                      qint64 shift) const;

  private:
    // The moment a file's dates were set to, and the tags set (lower-cased, see setDateTags).
    struct WrittenDate {
        QDateTime moment;
        QStringList tags;
    };

    // The file's date is set to the moment, which its clock text shows.
    void setDate(const std::optional<QDateTime>& moment);
    bool takeTagDate(const QString& tagName, const TagReader& readTag);
    // The largest burst number that the run gives one of the files.
    qint64 largestBurstNumber(const BatchForm& form, const QStringList& files) const;
    bool takeSidecarDate(const QString& entry, FileArguments& file);

    RunDates m_dates;
    DateSourceChoice m_source = DateSourceChoice::DateFields;
    bool m_fileHasDate = true;
    QHash<qsizetype, QStringList> m_shifted;
    QHash<qsizetype, WrittenDate> m_written;
};

} // namespace batch
