#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Where a fixed shift takes a file's dates, reckoned before the run as ExifTool shifts them: a date
// and time moves by the whole shift, a date alone by its days, a time alone stays within its day.
// ExifTool writes a date shifted past the year 9999 or before the year 1 as a year of four digits
// all the same (9999:12:31 12:00:00 a day on gives 0000:01:01 12:00:00), without a word.
namespace batch::shiftyears {

// A date tag that a file's date arguments shift: its family 0 group when they name one ("XMP"),
// its name, and the signed days and seconds of the shift.
struct ShiftedTag {
    QString group;
    QString name;
    qint64 days = 0;
    qint64 seconds = 0;
};

// The date tags that the arguments shift, each once: "-datetimeoriginal+=::01 02:00:00" and the
// source of a shifted copy ("-IPTC:DateCreated<${Composite:DateTimeCreated;ShiftTime(\"-::01
// 02:00:00\")}"). Assignments and shifts whose text is no days-and-time shift are passed over.
QList<ShiftedTag> shiftedTagsOf(const QStringList& dateArgs);

// The arguments that read the tags ("-datetimeoriginal", "-XMP:datecreated").
QStringList readArgumentsOf(const QList<ShiftedTag>& tags);

// The date that the shift gives a date value as ExifTool shows it ("9999:12:31 23:59:30",
// "2024:05:12", "2020:01:01 10:00:00+02:00"), when it falls outside the years 1 to 9999, in
// ExifTool's clock text (year 0 for the year before 1, a year past 9999 in full). None for a date
// inside those years, and for a value that ExifTool does not shift: no date, a zero date or year 0.
std::optional<QString> shiftedOutsideYears(const QString& value, qint64 days, qint64 seconds);

// A tag whose shifted date falls outside the years 1 to 9999: the tag with its family 1 group
// ("ExifIFD:DateTimeOriginal") and the date it would get.
struct DateOutsideYears {
    QString tag;
    QString shifted;
};

// The first of a file's read tags (ExifTool's JSON with family 0 and 1 groups, "-G0:1") that the
// shifts take outside the years 1 to 9999. A movie header's dates do not count: a shift that would
// carry them out of the years the header holds leaves them alone.
std::optional<DateOutsideYears> firstDateOutsideYears(const QJsonObject& readTags,
                                                      const QList<ShiftedTag>& tags);

} // namespace batch::shiftyears
