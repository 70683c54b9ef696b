#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// What each date source (the rows of the date-source menu) makes of the controls on the Dates and
// Times page: which date fields take input, which date boxes are ticked or free, and whether the
// naming pattern, the EXIF date field and the caption and geotag controls are in use.
namespace datesource {

// Row 3 and 4 (date and time from the file or folder name) start with this pattern.
inline const QString NamePattern = QStringLiteral("%Y%m%d%h%i%s%x");

struct Box {
    bool enabled = true;
    std::optional<bool> ticked; // none: the tick stays as it is
};

// A combo box that belongs to one source only: elsewhere it is emptied and disabled.
struct SourceField {
    bool inUse = false;
    std::optional<QString> text; // a text it gets; none: it keeps its own
};

struct State {
    bool emptyDateFields = false;           // all twelve date fields emptied first
    std::array<bool, 7> firstRowEnabled{};  // year, month, day, hour, minute, second, sub-second
    std::array<bool, 5> secondRowEnabled{}; // days, hours, minutes, seconds, sub-seconds
    Box createDate, createDateFile, modifyDateFile, preserve;
    SourceField pattern;           // EditFilenamePattern; focused while in use
    SourceField exifDate;          // EditEXIFdate; focused while in use
    bool captionAndGeotags = true; // false: caption and coordinates emptied, all disabled
};

// The state for a source, 0 to 6.
State stateFor(int source);

// Whether the first date row holds nothing but white space: the second row is then a fixed time to
// add or subtract, else an interval.
bool isBlank(const QStringList& firstRowTexts);

} // namespace datesource
