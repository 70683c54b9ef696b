#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Reading values out of ExifTool's "-S -g0" dump of one file: tag lines "Name: value" between
// group heading lines.
namespace tagdump {

// The dump's lines without their line ends; CR LF, LF and a lone CR each end a line. Empty lines
// stay.
QStringList splitLines(const QString& answer);

// ExifTool's answer for one file: its standard output followed by the error lines it printed on its
// error output ("Error: File not found - PATH" for a file that is gone). Anything else there, such
// as a warning of Perl or of the system, is no part of the answer.
QString answerWithErrors(const QString& output, const QString& errorOutput);

// True when the line begins with the tag name followed by a colon (letter case ignored).
bool lineHasTag(const QString& line, const QString& tagName);

// The eight result items of the tag reader (see App::readEXIF), or an empty list when, without a
// tag name, no date tag of the search order is among the lines. Without a tag name, a date tag that
// holds no date, the zero date of the year 0 ("0000:00:00 00:00:00") or blanks and colons alone,
// counts as missing; a date that knows only its year ("1998:00:00 00:00:00") is found.
QStringList readItems(const QStringList& lines, const QString& tagName, const QStringList& setNumbers,
                      const QStringList& setDates, const QString& setDigits);

// The offset from UTC in seconds that the lines state for the date that readItems takes for the tag
// name: the offset at the end of its value ("2021:06:15 06:00:00+09:00"), else, for an EXIF date, the
// value of its EXIF offset tag in the same group (OffsetTimeOriginal for DateTimeOriginal,
// OffsetTimeDigitized for CreateDate, OffsetTime for ModifyDate). None when they state none.
std::optional<int> statedOffsetOf(const QStringList& lines, const QString& tagName);

// The tag name of the search-order entry whose date readItems takes without a tag name; empty when
// no date tag of the order gives one.
QString dateTagOf(const QStringList& lines, const QStringList& setDates);

} // namespace tagdump
