#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// The files' own dates: read as a date source, and set after the run to the date their tags hold.
namespace batch {

// A file system date-time (a file's birth or modification time) as a moment in local time; none when
// the file system keeps no such time.
std::optional<QDateTime> fileSystemMoment(const QDateTime& time);

// The seconds that the file-date pass adds to a file's read-back date: the run's fixed shift, but
// only while the create-date box is unticked and only when the run has not already shifted the tag
// the date was read from (shiftedTags: lower-cased tag names); 0 otherwise.
qint64 shiftStillDue(const std::optional<qint64>& runShift, bool createDateBox, const QString& dateTag,
                     const QStringList& shiftedTags);

// A file's new file date from the tag reader's items (1 to 6: year to second, of the first date tag
// of the preferred order), in local time, moved by shiftSeconds. None when the items hold no date,
// a year before 1970, or parts that form no date.
std::optional<QDateTime> fileDateFromTags(const QStringList& items, qint64 shiftSeconds);

// The file date of a file whose date tag the run set to the moment: that moment, whatever its offset,
// when the items (as fileDateFromTags takes them) show its clock text; else fileDateFromTags of the
// items without a shift.
std::optional<QDateTime> writtenFileDate(const QStringList& items, const QDateTime& moment);

// Whether the tag the tag reader took the date from is the file system's modification time
// (ExifTool's FileModifyDate), which is no date of the file's tags.
bool isFileModifyDate(const QString& dateTag);

// The tag reader's items with items 1 to 6 (year to second) those of the moment in local time,
// zero-padded as a date tag writes them.
QStringList withDateItems(QStringList items, const QDateTime& moment);

} // namespace batch
