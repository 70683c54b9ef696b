#include "batch/RawCameraArguments.h"

#include "batch/ArgumentText.h"

namespace batch {

namespace {

// The tag's own name: its groups ("EXIF:IFD0:") and ExifTool's "#" for the raw value taken off.
QString tagName(const QString& argument) {
    QString tag = splitAssignment(argument).tag;
    tag = tag.mid(tag.lastIndexOf(u':') + 1);
    while (tag.endsWith(u'#'))
        tag.chop(1);
    return tag;
}

bool isCameraPageLabel(const QString& argument) {
    return tagName(argument).compare(QStringLiteral("CameraLabel"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool assignsMakeOrModel(const QString& argument) {
    const QString tag = tagName(argument);
    return tag.compare(QStringLiteral("Make"), Qt::CaseInsensitive) == 0 ||
           tag.compare(QStringLiteral("Model"), Qt::CaseInsensitive) == 0;
}

std::optional<RunArguments> withoutMakeAndModel(const RunArguments& run) {
    RunArguments kept = run;
    const qsizetype ownTagsTaken = kept.ownTagArgs.removeIf(assignsMakeOrModel);
    // The run's one camera label is the Camera page's "make, model".
    const qsizetype cameraPageTaken = kept.metaArgs.removeIf(
        [](const QString& argument) { return assignsMakeOrModel(argument) || isCameraPageLabel(argument); });
    if (ownTagsTaken == 0 && cameraPageTaken == 0)
        return std::nullopt;
    return kept;
}

} // namespace batch
