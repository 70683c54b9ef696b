#pragma once

#include <QString>
#include <QStringList>

namespace batch {

// The renaming pattern: "%" tokens, found without regard to letter case, stand for the file's image
// number ("%x"), date ("%d" 20230714, "%-d" 2023-07-14, "%.d" 2023.07.14), hour and minute ("%t",
// "%-t", "%.t"), time with seconds ("%s", "%-s", "%.s") and old name without extension ("%n").
// Only the first occurrence of each token is replaced; later ones stay as typed.

// True when the pattern holds any of the eleven tokens.
bool patternHasToken(const QString& pattern);

struct PatternResult {
    QString newName;          // without extension
    bool missingDate = false; // a date or time token, and the file has no date
};

// The new name for a file. nameValues: what the tag reader gives without a tag name: the image
// number, then year, month, day, hour, minute and second; empty when the file has no date. A value
// put in is never searched for tokens again.
PatternResult applyPattern(const QString& pattern, const QStringList& nameValues, const QString& oldStem);

} // namespace batch
