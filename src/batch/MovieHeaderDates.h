#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// A movie's header keeps six dates (QuickTime CreateDate and ModifyDate, each track's
// TrackCreateDate and TrackModifyDate, each media's MediaCreateDate and MediaModifyDate) as unsigned
// 32-bit seconds since 1904. ExifTool writes a date's clock text there as UTC's; it and ffmpeg read a
// value before 1970 as counted from 1970 and the value of 1970-01-01 00:00:00 as no date, and a later
// value than 2040-02-06 06:28:15 wraps around. So the header holds the clock texts from 1970-01-01
// 00:00:01 to 2040-02-06 06:28:15 only; the movie's other dates (ContentCreateDate, CreationDate,
// XMP) hold any year.
namespace batch {

// A movie date that the run leaves out of the header: the date it would have set, or the header
// date that its shift would have carried out of the range.
struct MovieHeaderKept {
    QString date;         // ExifTool's clock text
    bool byShift = false; // the run shifts dates
};

namespace movieheader {

// The clock texts that the header holds, for the log.
QString rangeText();

// Whether the header holds the moment's clock text.
bool holds(const QDateTime& moment);
// Whether the header holds a date of its own (ExifTool's clock text, as the header shows it) moved
// by the seconds; a zero date, which ExifTool does not shift, stays as it is.
bool holdsShifted(const QString& headerDate, qint64 seconds);

// The date arguments without the header's dates: the create and modify dates go to XMP only, the
// track and media dates nowhere.
QStringList withoutHeaderDates(const QStringList& dateArgs);

} // namespace movieheader

} // namespace batch
