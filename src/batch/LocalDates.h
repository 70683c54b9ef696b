#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Every date computation of a batch run in one place: dates and times in the computer's own time
// zone, ExifTool's date text and steps in seconds.
namespace batch::localdates {

struct DateParts {
    qint64 year = 0;
    qint64 month = 0;
    qint64 day = 0;
    qint64 hour = 0;
    qint64 minute = 0;
    qint64 second = 0;
};

// Gregorian rule: every fourth year, but not a century unless it divides by 400 (0 is a leap year).
bool isLeapYear(qint64 year);

// Whether the parts form a calendar date of the years 1 to 9999 and a time of day.
bool isCalendarDate(const DateParts& parts);

// The local date-time of the parts, to the second. A time that the local zone skips when the
// clocks go forward moves forward to the first time that exists. None when the parts form no date.
std::optional<QDateTime> localDateTime(const DateParts& parts);

// The moment `seconds` later (earlier when negative), in local time; none outside the years 1 to
// 9999.
std::optional<QDateTime> addSeconds(const QDateTime& moment, qint64 seconds);

// "2024:02:29 07:05:00": ExifTool's form of a date and time, zero-padded.
QString exiftoolText(const DateParts& parts);
// The same for a moment, in its own time zone (local time for the run's dates).
QString exiftoolText(const QDateTime& moment);

// The UTC date of a moment given in seconds since 1970 ("1970:01:02 00:00:00" for 86400), whatever
// the computer's time zone; empty outside the years 1 to 9999.
QString utcText(qint64 secondsSinceEpoch);

// The parts of a text that begins with a date and time in ExifTool's form ("2023:05:12 14:30:22",
// one or more digits each); whatever follows the seconds' digits is ignored. None when the text
// does not begin so or the parts form no date.
std::optional<DateParts> partsOfExiftoolText(const QString& text);

} // namespace batch::localdates
