#pragma once

#include <QStringList>
#include <optional>

// How the main window shows its list of files to process.
namespace filelist {

// The list sorted by exact text, without empty entries and with each file once: of the paths that
// lead to the same name of a file (through a linked folder or a linked file) the first one stays.
// Two hard links are two names the user chose, so both stay; the run writes each name's file once.
// A path that leads to no file is the same only as the same text. Paths that differ only in letter
// case name two files on Linux, so both stay. Each path is looked at on disk once.
QStringList sortedWithoutRepeats(const QStringList& paths);

// The width in pixels that the list's column needs for its longest path (7 pixels a character), when
// that is more than the list shows at its designed width; none when every path fits.
std::optional<int> columnWidthFor(const QStringList& paths);

} // namespace filelist
