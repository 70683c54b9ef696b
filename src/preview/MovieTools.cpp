/*
 * Builds the argument list as separate strings, so spaces in a path need no quoting.
 */
#include "preview/MovieTools.h"

namespace movietools {

QStringList frameArguments(const QString& movie, const QString& seek, const QString& frame) {
    // As -ss follows -i, ffmpeg decodes from the start and drops frames up to that time. The
    // height -1 keeps the proportions: 1920x1080 becomes 800x450.
    return {QStringLiteral("-nostdin"),
            QStringLiteral("-i"),
            QStringLiteral("file:") + movie,
            QStringLiteral("-ss"),
            seek,
            QStringLiteral("-vf"),
            QStringLiteral("scale=800:-1"),
            QStringLiteral("-vframes"),
            QStringLiteral("1"),
            QStringLiteral("-update"),
            QStringLiteral("1"),
            QStringLiteral("-n"),
            QStringLiteral("-v"),
            QStringLiteral("0"),
            QStringLiteral("file:") + frame};
}

} // namespace movietools
