/*
 * Takes the page's text apart from the outside in: first the parts between "~~~", then the data
 * between a part's colons, then the fields between commas. A failure in the position part rejects
 * the whole value, while a bad address merely leaves the address unset.
 */
#include "dialogs/PickedPosition.h"

#include <QStringList>
#include <algorithm>

namespace {

bool hasControlCharacter(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

// The text after the part's first colon, up to its second colon; nothing without a colon.
std::optional<QString> partData(const QString& part) {
    if (!part.contains(u':'))
        return std::nullopt;
    // "a:52.1,6.2:b" gives "52.1,6.2".
    return part.section(u':', 1, 1);
}

} // namespace

std::optional<PickedPosition> readPickedPosition(const QString& zzadr) {
    // Unicode puts the line and paragraph separators in categories of their own, so the
    // control-character test does not catch them.
    if (zzadr.isEmpty() || hasControlCharacter(zzadr) || zzadr.contains(QChar::LineSeparator) ||
        zzadr.contains(QChar::ParagraphSeparator))
        return std::nullopt;
    const QStringList parts = zzadr.split(QStringLiteral("~~~"));
    const std::optional<QString> positionData = partData(parts.first());
    if (!positionData)
        return std::nullopt;
    const QStringList fields = positionData->split(u',');
    if (fields.size() < 2 || isBlank(fields.at(0)) || isBlank(fields.at(1)))
        return std::nullopt;

    PickedPosition picked{fields.at(0), fields.at(1), std::nullopt, std::nullopt};
    // An elevation can be present yet empty: "52.1,6.2," has three fields.
    if (fields.size() >= 3)
        picked.elevation = fields.at(2);
    if (parts.size() >= 2)
        if (std::optional<QString> address = partData(parts.at(1)); address && !isBlank(*address))
            picked.address = *address;
    return picked;
}
