#include "mainwindow/FileListRules.h"

namespace filelist {

namespace {
constexpr int PixelsPerCharacter = 7;
constexpr int WidthThatFits = 635;
} // namespace

QStringList sortedWithoutRepeats(const QStringList& paths) {
    QStringList sorted = paths;
    sorted.sort(Qt::CaseSensitive);
    QStringList result;
    for (const QString& path : sorted)
        if (!path.isEmpty() && (result.isEmpty() || result.last() != path))
            result.append(path);
    return result;
}

std::optional<int> columnWidthFor(const QStringList& paths) {
    int width = WidthThatFits;
    for (const QString& path : paths)
        width = std::max(width, PixelsPerCharacter * int(path.size()));
    if (width == WidthThatFits)
        return std::nullopt;
    return width;
}

} // namespace filelist
