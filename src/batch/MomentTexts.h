#pragma once

#include "batch/LocalDates.h"

#include <QDateTime>
#include <QString>
#include <optional>

// A date that a run sets is a moment: the clock text it shows and the offset from UTC that makes
// that text one instant. The moment is a QDateTime in the zone that gives its offset: local time for
// a date worked out in the computer's zone, a fixed offset that a file states for its date, UTC for
// a side-car's timestamp. Here it becomes ExifTool's texts, and a file's stated offset a moment.
namespace batch::moments {

// "+02:00", "-07:00", "+00:00": the moment's offset from UTC, rounded to the minute as ExifTool
// rounds a zone's offset (before 1900 a zone's offset may hold seconds).
QString offsetText(const QDateTime& moment);

// "2021:07:01 12:00:00+02:00": the clock text of the moment in its own zone, then its offset.
QString exiftoolText(const QDateTime& moment);

// The offset from UTC in seconds that an offset tag's value states ("+09:00", "-05:00"); none for
// any other value, or for an offset beyond 14 hours, which no zone has.
std::optional<int> offsetOfValue(const QString& value);

// The offset from UTC in seconds at the end of a time of day ("06:00:00+09:00", "06:00:00.5-05:00",
// "06:00:00Z"); none when the time states none.
std::optional<int> offsetOfTime(const QString& time);

// The moment that the clock parts name at the offset; none when they form no date.
std::optional<QDateTime> atOffset(const localdates::DateParts& parts, int offsetSeconds);

} // namespace batch::moments
