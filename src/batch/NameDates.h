#pragma once

#include "batch/DateArguments.h"
#include "batch/LocalDates.h"

#include <QString>
#include <optional>

// Dates read out of a file's name or its folders' names by a pattern of "%" tokens (batch/NameTokens.h;
// letter case ignored but for %Y and %y in file names: %y reads a two-digit year there). Text before
// the first "%" is the character at which reading starts.
namespace batch {

enum class NameRules {
    FileName,   // values stored untested; a year below 40 is 20xx, 40 to 99 is 19xx
    FolderName, // only a whole date in range counts; a time out of range refuses the name
};

struct NameReading {
    localdates::DateParts parts;
    qint64 imageNumber = 0;
    bool accepted = false; // folder names: year, month and day found in range and no time refused
};

NameReading readName(const QString& name, const QString& pattern, NameRules rules);

// The reading of a file's own name (trimmed), without its extension; path: the full path.
NameReading readFileName(const QString& path, const QString& pattern);

// The reading of the innermost folder of the path whose name holds a whole date; none when no
// folder does.
std::optional<NameReading> readFolderNames(const QString& path, const QString& pattern);

// The Set-to row's values that stand in for what a name lacks: its day, and its time and
// sub-second for a name without a time.
struct NameDefaults {
    qint64 day = 0;
    qint64 hour = 0;
    qint64 minute = 0;
    qint64 second = 0;
    qint64 subSecond = 0;
};

// Makes a file's date from a name's reading: a file of the same day as the running date carries on
// its burst while there is a burst step; otherwise the running date and burst number are made
// anew. False, with the dates untouched, when the reading forms no date.
bool takeNameDate(RunDates& dates, const NameReading& reading, const NameDefaults& defaults);

} // namespace batch
