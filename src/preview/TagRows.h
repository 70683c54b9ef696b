#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// The rows of a preview's tag list: one per line of ExifTool's "-S -g0" dump, split into tag and
// value, kept as entries "tag!~!value", filtered by the two search fields and coloured by tag.
namespace tagrows {

struct TagRow {
    QString tag;
    QString value;
    bool operator==(const TagRow&) const = default;
};

// Splits a dump line at its first colon into a trimmed tag and value. A line without a colon (a
// group heading such as "---- EXIF ----", an empty line) gives an empty tag and the whole trimmed
// line as the value.
TagRow fromDumpLine(const QString& line);

// The entry kept for a row: tag, "!~!", value.
QString toEntry(const TagRow& row);
// Splits an entry at its first "!~!"; the value keeps any later "!~!". An entry without one is all
// value.
TagRow fromEntry(const QString& entry);

// How the value cell looks when the list is first filled: the file name row's value is bold, a
// group heading (no tag, some text) bold and italic.
struct ValueStyle {
    bool bold = false;
    bool italic = false;
    bool operator==(const ValueStyle&) const = default;
};
ValueStyle valueStyle(const TagRow& row);

// The text colour of a whole row, decided by its tag.
enum class RowColour { Normal, FileName, Heading };
RowColour rowColour(const QString& tag);
// 0000FF for the file name row, DE0100 for rows without a tag; invalid for normal rows, which keep
// the list's own text colour.
QColor textColour(RowColour colour);

// The rows whose tag contains tagFilter and whose value contains valueFilter (letter case ignored,
// filters taken exactly as typed; an empty filter lets everything through, a non-empty one never
// passes an empty text), in entry order.
QList<TagRow> filtered(const QStringList& entries, const QString& tagFilter, const QString& valueFilter);

// What a double click on a row puts on the clipboard: tag, " : ", value.
QString clipboardText(const TagRow& row);

} // namespace tagrows
