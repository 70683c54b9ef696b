#include "batch/RawFileArguments.h"

#include "batch/ArgumentText.h"

#include <algorithm>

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

bool assignsRawFileTag(const QString& argument) {
    return rawFileTagAssignedBy(argument).has_value();
}

} // namespace

std::optional<RawFileTag> rawFileTagAssignedBy(const QString& argument) {
    const QString tag = tagName(argument);
    std::optional<RawFileTag> entry = rawFileTagNamed(tag);
    if (entry && entry->name.endsWith(u'*'))
        entry->name = tag; // the maker's block that the argument names
    return entry;
}

std::optional<RunArguments> withoutRawFileTags(const RunArguments& run) {
    RunArguments kept = run;
    const qsizetype ownTagsTaken = kept.ownTagArgs.removeIf(assignsRawFileTag);
    // The run's one camera label is the Camera page's "make, model", which goes with them.
    const qsizetype cameraPageTaken = kept.metaArgs.removeIf(
        [](const QString& argument) { return assignsRawFileTag(argument) || isCameraPageLabel(argument); });
    if (ownTagsTaken == 0 && cameraPageTaken == 0)
        return std::nullopt;
    return kept;
}

QList<RawFileTag> rawFileTagsAssigned(const RunArguments& run) {
    QList<RawFileTag> assigned;
    for (const QString& argument : run.ownTagArgs + run.metaArgs) {
        const std::optional<RawFileTag> tag = rawFileTagAssignedBy(argument);
        if (tag && std::none_of(assigned.begin(), assigned.end(), [&](const RawFileTag& known) {
                return known.name.compare(tag->name, Qt::CaseInsensitive) == 0;
            }))
            assigned << *tag;
    }
    return assigned;
}

} // namespace batch
