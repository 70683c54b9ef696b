/*
 * Writes a list as one line and reads it back, escaping a joiner that stands inside a value so
 * that the line does not split there.
 */
#include "app/JoinedValues.h"

#include "platform/PresetEntry.h"

namespace joinedvalues {

namespace {

const QString joiner = QStringLiteral("{|}");
const QString joinerInAValue = u'{' + QString(presets::FieldSeparator) + QStringLiteral("|}");

} // namespace

QString join(const QStringList& values) {
    QStringList stored;
    // Separators are removed before the escape is put in, so the only ones left in a line belong
    // to an escaped joiner.
    for (const QString& value : values)
        stored << QString(value).remove(presets::FieldSeparator).replace(joiner, joinerInAValue);
    return stored.join(joiner);
}

QStringList split(const QString& line) {
    QStringList values = line.split(joiner);
    for (QString& value : values)
        value.replace(joinerInAValue, joiner).remove(presets::FieldSeparator);
    return values;
}

} // namespace joinedvalues
