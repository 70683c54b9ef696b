#include "mainwindow/FileListRules.h"

#include <QFileInfo>
#include <QSet>

namespace filelist {

namespace {
constexpr int PixelsPerCharacter = 7;
constexpr int WidthThatFits = 635;

// The path with every symbolic link on the way resolved; a path that leads to no file is its text.
QString fileKey(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}
} // namespace

QStringList sortedWithoutRepeats(const QStringList& paths) {
    QSet<QString> seen;
    QStringList result;
    for (const QString& path : paths) {
        if (path.isEmpty())
            continue;
        const qsizetype before = seen.size();
        seen.insert(fileKey(path));
        if (seen.size() > before)
            result.append(path);
    }
    result.sort(Qt::CaseSensitive);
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
