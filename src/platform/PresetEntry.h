#pragma once

#include <QString>
#include <QStringList>

// One preset: its fields in one text, joined by the character with code 1. Field 1 is the preset's
// name, the fields after it are the values of its kind.
namespace presets {

inline constexpr QChar FieldSeparator{char16_t(1)};

// Field n of the entry, counted from 1; a field that the entry lacks is empty.
QString field(const QString& entry, int n);
// Field 1: the text before the first separator, the whole entry when it has none.
QString name(const QString& entry);

// The text as one field on one line: each line break becomes a blank and the separator character is
// dropped, so that the field can neither end the entry's line in the preferences file nor add a field;
// every other control character but the tab becomes a blank too (see ControlCharacters.h). A tab
// breaks no line: the comment, which a geotag preset keeps as its address, may hold one.
QString oneLine(const QString& text);
// The entry of these fields, each made one line.
QString makeEntry(const QStringList& fields);

// Names compare without regard to letter case.
bool sameName(const QString& left, const QString& right);

} // namespace presets
