/*
 * Carries a tag row through its forms: dump line to row, row to stored entry, and entry back to
 * row when the list is filtered. The functions share no state but the separator. Font style and
 * colour are decided separately, the colour from the tag alone.
 */
#include "preview/TagRows.h"

namespace tagrows {

namespace {

const QString kSeparator = QStringLiteral("!~!");

bool passes(const QString& text, const QString& filter) {
    return filter.isEmpty() || text.contains(filter, Qt::CaseInsensitive);
}

} // namespace

TagRow fromDumpLine(const QString& line) {
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0)
        return {QString(), line.trimmed()};
    return {line.left(colon).trimmed(), line.mid(colon + 1).trimmed()};
}

QString toEntry(const TagRow& row) {
    return row.tag + kSeparator + row.value;
}

TagRow fromEntry(const QString& entry) {
    const qsizetype separator = entry.indexOf(kSeparator);
    if (separator < 0)
        return {QString(), entry};
    // Skips the whole three-character separator: "a!~!b" splits at 1, so the value starts at 4.
    return {entry.left(separator), entry.mid(separator + kSeparator.size())};
}

ValueStyle valueStyle(const TagRow& row) {
    const bool heading = row.tag.isEmpty() && !row.value.isEmpty();
    const bool fileName = row.tag.compare(QStringLiteral("filename"), Qt::CaseInsensitive) == 0;
    return {fileName || heading, heading};
}

RowColour rowColour(const QString& tag) {
    if (tag.isEmpty())
        return RowColour::Heading;
    // An empty line's row has already left as Heading here, though valueStyle gives it no style;
    // it has no text to show either.
    if (tag.toLower() == QStringLiteral("filename"))
        return RowColour::FileName;
    return RowColour::Normal;
}

QColor textColour(RowColour colour) {
    switch (colour) {
    case RowColour::FileName:
        return QColor(0x00, 0x00, 0xFF);
    case RowColour::Heading:
        return QColor(0xDE, 0x01, 0x00);
    case RowColour::Normal:
        break;
    }
    // The invalid colour tells ListBox1_PaintCellText to leave the pen as it is.
    return QColor();
}

QList<TagRow> filtered(const QStringList& entries, const QString& tagFilter, const QString& valueFilter) {
    QList<TagRow> rows;
    for (const QString& entry : entries) {
        const TagRow row = fromEntry(entry);
        if (passes(row.tag, tagFilter) && passes(row.value, valueFilter))
            rows.append(row);
    }
    return rows;
}

QString clipboardText(const TagRow& row) {
    return row.tag + QStringLiteral(" : ") + row.value;
}

} // namespace tagrows
