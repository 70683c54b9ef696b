#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The rows of the preferences dialog's search-order and digit pop-ups, and the stored form of a
// choice: the row index in decimal, a hyphen and the row's text ("0-DateTimeOriginal", "10-", "3-6").
// Stored choices name rows by index, so the rows below must never change order or text.
namespace tagchoices {

inline constexpr int DatePlaces = 7;
inline constexpr int NumberPlaces = 8;

// The rows of the date pop-up at a place (1 to 7): ten date tags; places 5 to 7 end with an empty row.
QStringList dateRows(int place);
// The rows of the image-number pop-up at a place (1 to 8): eight tags; places 2 to 8 end with an
// empty row.
QStringList numberRows(int place);
// The minimum number of digits of an image number: "3" to "6".
QStringList digitRows();

// The row index an entry names: the decimal digits in front of its first hyphen. An entry that does
// not begin with a digit names row 0; a number too large to read names no row (-1).
int rowNumber(const QString& entry);

// Whether a stored entry names no tag: nothing follows its first hyphen ("7-", "10-"), as in the
// places that reading a short search order fills.
bool namesNoTag(const QString& entry);

// The row a pop-up with these rows selects for a stored entry. An entry that names no tag selects
// the pop-up's empty row, or no row (-1) when the pop-up has none, whatever row its number names. A
// row the pop-up does not have, or no entry at all (a short list), selects the pop-up's empty row
// when it has one, else row 0.
int rowToSelect(const std::optional<QString>& entry, const QStringList& rows);

// The stored form of a selected row; a pop-up without a selected row stores the row it would select
// for a missing entry.
QString entryFor(int row, const QStringList& rows);

// The stored form of a search-order place: its selected row's entry, or, with no row selected (a place
// that read an entry naming no tag and has no empty row to show it), the entry as it was read.
QString placeEntry(int row, const QStringList& rows, const std::optional<QString>& read);

// The first place of a search order never stores its last row: it stores row 1 instead.
int firstPlaceRow(int row, const QStringList& rows);

} // namespace tagchoices
