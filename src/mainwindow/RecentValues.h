#pragma once

#include <QStringList>

// The recently used values of a combo box: newest first, at most 10.
namespace recentvalues {

inline constexpr int MostValues = 10;

// Commits a value: a value already in the list keeps its place (with repeats, the last equal entry
// counts), a new one goes first; then a list longer than 10 loses its last entry (one per commit).
// An empty value changes nothing. Returns the index of the value's entry, or -1 when there is none.
int commit(QStringList& list, const QString& value, Qt::CaseSensitivity comparison);

} // namespace recentvalues
