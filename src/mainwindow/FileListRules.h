#pragma once

#include <QStringList>
#include <optional>

// How the main window shows its list of files to process.
namespace filelist {

// The list sorted by exact text, without empty entries and with each entry once. Paths that differ
// only in letter case name two files on Linux, so both stay.
QStringList sortedWithoutRepeats(const QStringList& paths);

// The width in pixels that the list's column needs for its longest path (7 pixels a character), when
// that is more than the list shows at its designed width; none when every path fits.
std::optional<int> columnWidthFor(const QStringList& paths);

} // namespace filelist
