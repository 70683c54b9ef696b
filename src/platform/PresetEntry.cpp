/*
 * Splits and builds preset entries.
 */
#include "platform/PresetEntry.h"

#include "platform/ControlCharacters.h"
#include "platform/TextFile.h"

namespace presets {

QString field(const QString& entry, int n) {
    // Without this, n = 0 would ask section() for index -1, which counts from the right and gives
    // the last field.
    if (n < 1)
        return QString();
    return entry.section(FieldSeparator, n - 1, n - 1);
}

QString name(const QString& entry) {
    return field(entry, 1);
}

QString oneLine(const QString& text) {
    // The separator is itself a control character, so it is removed first; later it would have
    // become a blank.
    return platform::controlsAsBlanks(platform::lineBreaksAsBlanks(text).remove(FieldSeparator), u"\t");
}

QString makeEntry(const QStringList& fields) {
    QStringList lines;
    for (const QString& value : fields)
        lines << oneLine(value);
    return lines.join(FieldSeparator);
}

bool sameName(const QString& left, const QString& right) {
    return QString::compare(left, right, Qt::CaseInsensitive) == 0;
}

} // namespace presets
