#include "mainwindow/FileListRules.h"

#include "platform/FileIdentity.h"

#include <QSet>

namespace filelist {

namespace {
constexpr int PixelsPerCharacter = 7;
constexpr int WidthThatFits = 635;
} // namespace

QStringList sortedWithoutRepeats(const QStringList& paths) {
    QSet<platform::FileIdentity> seen;
    QStringList result;
    for (const QString& path : paths) {
        if (path.isEmpty())
            continue;
        const qsizetype before = seen.size();
        seen.insert(platform::fileIdentity(path));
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
