#pragma once

#include <QString>
#include <QStringList>

// One preset: its fields in one text, joined by the character with code 1. Field 1 is the preset's
// name, the fields after it are the values of its kind.
namespace presets {

inline constexpr QChar FieldSeparator{char16_t(1)};
// Put before a "[" that would begin an entry's line in the preferences file (see makeEntry).
inline constexpr QChar WordJoiner{char16_t(0x2060)};

// Field n of the entry, counted from 1; a field that the entry lacks is empty.
QString field(const QString& entry, int n);
// Field 1: the text before the first separator, the whole entry when it has none.
QString name(const QString& entry);

// The text as one field on one line: each line break becomes a blank and the separator character is
// dropped, so that the field can neither end the entry's line in the preferences file nor add a field.
QString oneLine(const QString& text);
// The entry of these fields, each made one line. The preferences file keeps an entry on a line of
// its own, trimmed, and takes a line that begins with "[" for a section header: an entry that would
// begin so gets the invisible word joiner (U+2060) before that "[", and its name looks as typed.
QString makeEntry(const QStringList& fields);

// Names compare without regard to letter case.
bool sameName(const QString& left, const QString& right);

} // namespace presets
