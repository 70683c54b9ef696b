#pragma once

#include <QString>

// Turns free keyword text into the one form in which keyword lists are shown and stored: keywords
// trimmed, sorted, without empty entries or repeats (ignoring letter case), joined by ", ".
namespace keywords {

// Joins the entries of the working form that split() hands to sort().
inline const QString workingSeparator = QStringLiteral("~\\~");

// Keywords that differ only in letter case are one keyword ("Plage", "plage", "PLAGE").
bool sameKeyword(const QString& left, const QString& right);

// The order of sorted keywords: without regard to letter case first, then with it, so that entries
// equal but for letter case end up next to each other.
bool sortsBefore(const QString& left, const QString& right);

// Cuts the text at the separator (exact match) into trimmed, non-empty entries in the working form.
// A text without the separator comes back unchanged, untrimmed.
QString split(const QString& text, const QString& separator);

// Sorts the entries of a working-form text, trims them, drops empty entries and repeats, and joins
// them by ", ".
QString sort(const QString& text);

// Splits at line feed, carriage return, ",", ";" and ":", then sorts.
QString convert(const QString& text);

} // namespace keywords
