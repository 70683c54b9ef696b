#include "presets/PresetEntry.h"

#include <QRegularExpression>

namespace presets {

QString field(const QString& entry, int n) {
    if (n < 1)
        return QString();
    return entry.section(FieldSeparator, n - 1, n - 1);
}

QString name(const QString& entry) {
    return field(entry, 1);
}

QString oneLine(const QString& text) {
    // CR LF is one line break; so are a lone CR, LF and the Unicode line and paragraph separators.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n\u0085\u2028\u2029]"));
    QString line = text;
    line.replace(lineBreak, QStringLiteral(" "));
    line.remove(FieldSeparator);
    return line;
}

QString makeEntry(const QStringList& fields) {
    QStringList lines;
    for (const QString& value : fields)
        lines << oneLine(value);
    QString entry = lines.join(FieldSeparator);
    // Where the entry begins once trimmed, white space judged as trimming judges it.
    qsizetype start = 0;
    while (start < entry.size() && entry.at(start).isSpace())
        ++start;
    if (start < entry.size() && entry.at(start) == u'[')
        entry.insert(start, WordJoiner);
    return entry;
}

bool sameName(const QString& left, const QString& right) {
    return QString::compare(left, right, Qt::CaseInsensitive) == 0;
}

} // namespace presets
