#include "batch/RawFileTags.h"

namespace batch {

namespace {

bool standsFor(const RawFileTag& entry, const QString& tagName) {
    if (entry.name.endsWith(u'*'))
        return tagName.startsWith(entry.name.chopped(1), Qt::CaseInsensitive);
    return tagName.compare(entry.name, Qt::CaseInsensitive) == 0;
}

} // namespace

const QList<RawFileTag>& rawFileTags() {
    static const QList<RawFileTag> tags{
        {QStringLiteral("Make"), QStringLiteral("names the camera")},
        {QStringLiteral("Model"), QStringLiteral("names the camera")},
        {QStringLiteral("Software"),
         QStringLiteral("a raw converter's name there marks a converted picture")},
        {QStringLiteral("DNGVersion"), QStringLiteral("marks a DNG")},
        {QStringLiteral("DNGBackwardVersion"), QStringLiteral("marks a DNG")},
        {QStringLiteral("CFAPattern"), QStringLiteral("the sensor's colour pattern")},
        {QStringLiteral("CFAPattern2"), QStringLiteral("the sensor's colour pattern")},
    };
    return tags;
}

std::optional<RawFileTag> rawFileTagNamed(const QString& tagName) {
    for (const RawFileTag& entry : rawFileTags())
        if (standsFor(entry, tagName))
            return entry;
    return std::nullopt;
}

bool isMakeOrModel(const RawFileTag& tag) {
    return tag.name == QStringLiteral("Make") || tag.name == QStringLiteral("Model");
}

} // namespace batch
