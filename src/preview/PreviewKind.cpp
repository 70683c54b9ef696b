/*
 * Picks type names out of tool output and tells movies by how those names begin.
 */
#include "preview/PreviewKind.h"

namespace previewkind {

QString mimeTypeFromDump(const QStringList& dumpLines) {
    for (const QString& line : dumpLines)
        if (line.startsWith(QStringLiteral("mimetype:"), Qt::CaseInsensitive))
            return line.section(u':', 1, 1).trimmed();
    return QString();
}

bool isMovie(const QString& fileType, const QString& mimeType) {
    const QString video = QStringLiteral("video");
    return fileType.startsWith(video, Qt::CaseInsensitive) || mimeType.startsWith(video, Qt::CaseInsensitive);
}

QString typeFromFileCommand(const QString& output) {
    // Taking the last part lets the file's name hold colons: "a:b.mov: video/quicktime" gives
    // "video/quicktime".
    return output.trimmed().section(u':', -1).trimmed().toLower();
}

} // namespace previewkind
