/*
 * Translates between pop-up rows and their stored entries, in both directions. Reading goes from
 * an entry through namesNoTag and rowNumber to rowToSelect; storing goes from a row through
 * placeEntry to entryFor, which falls back on rowToSelect so that both directions agree on the
 * default. A pop-up's empty row, where it has one, is its last, and the code finds it by that
 * position.
 */
#include "dialogs/TagChoices.h"

namespace tagchoices {

namespace {

const QStringList dateTags{QStringLiteral("DateTimeOriginal"),       QStringLiteral("CreateDate"),
                           QStringLiteral("DateTimeDigitized"),      QStringLiteral("GPSDateTime"),
                           QStringLiteral("SubSecDateTimeOriginal"), QStringLiteral("ModifyDate"),
                           QStringLiteral("FileModifyDate"),         QStringLiteral("ContentCreateDate"),
                           QStringLiteral("MediaCreateDate"),        QStringLiteral("CreationDate")};

const QStringList numberTags{QStringLiteral("SequenceNumber"),
                             QStringLiteral("ImageNumber"),
                             QStringLiteral("ImageCount"),
                             QStringLiteral("ShutterCount"),
                             QStringLiteral("ShotNumberSincePowerUp"),
                             QStringLiteral("SubSecTime"),
                             QStringLiteral("SubSecTimeOriginal"),
                             QStringLiteral("SubSecTimeDigitized")};

QStringList withEmptyRow(QStringList rows, bool hasEmptyRow) {
    if (hasEmptyRow)
        rows << QString();
    return rows;
}

bool hasEmptyRow(const QStringList& rows) {
    return !rows.isEmpty() && rows.last().isEmpty();
}

} // namespace

QStringList dateRows(int place) {
    // The ten tags take rows 0 to 9, so the empty row is row 10 and its entry is "10-".
    return withEmptyRow(dateTags, place >= 5);
}

QStringList numberRows(int place) {
    return withEmptyRow(numberTags, place >= 2);
}

QStringList digitRows() {
    return {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
}

int rowNumber(const QString& entry) {
    qsizetype digits = 0;
    while (digits < entry.size() && entry.at(digits) >= u'0' && entry.at(digits) <= u'9')
        ++digits;
    if (digits == 0)
        return 0;
    // Digits beyond the range of int make toInt fail, which gives -1 instead of a wrong row.
    bool ok = false;
    const int number = entry.first(digits).toInt(&ok);
    return ok ? number : -1;
}

bool namesNoTag(const QString& entry) {
    // In "10-" the first hyphen is at 2, the last position, so no tag is named. An empty entry has
    // no hyphen and gives false.
    const qsizetype hyphen = entry.indexOf(u'-');
    return hyphen >= 0 && hyphen == entry.size() - 1;
}

int rowToSelect(const std::optional<QString>& entry, const QStringList& rows) {
    // This comes before the number is read, since "7-" would otherwise select the tag in row 7.
    // Among the eleven rows of date place 5 it selects row 10, at place 1 no row.
    if (entry && namesNoTag(*entry))
        return hasEmptyRow(rows) ? int(rows.size()) - 1 : -1;
    const int row = entry ? rowNumber(*entry) : -1;
    if (row >= 0 && row < rows.size())
        return row;
    return hasEmptyRow(rows) ? int(rows.size()) - 1 : 0;
}

QString entryFor(int row, const QStringList& rows) {
    // Without a selection, date place 1 stores "0-DateTimeOriginal" and date place 5 stores "10-".
    if (row < 0 || row >= rows.size())
        row = rowToSelect(std::nullopt, rows);
    return QString::number(row) + u'-' + rows.value(row);
}

QString placeEntry(int row, const QStringList& rows, const std::optional<QString>& read) {
    if (row < 0 && read)
        return *read;
    return entryFor(row, rows);
}

int firstPlaceRow(int row, const QStringList& rows) {
    // Row 9 of the ten date rows becomes 1. With rows present, -1 passes through unchanged, so
    // placeEntry can still keep the entry as read.
    return row == rows.size() - 1 ? 1 : row;
}

} // namespace tagchoices
