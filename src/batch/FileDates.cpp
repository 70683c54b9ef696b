/*
 * Converts between the tag reader's text items and moments in local time. Both readers of items go
 * through fileDateParts, so they share its 1970 limit, and a failure at any step comes back as no
 * date. shiftStillDue works out a shift that fileDateFromTags can apply.
 */
#include "batch/FileDates.h"

#include "batch/DateFieldChecks.h"
#include "batch/LocalDates.h"

namespace batch {

namespace {

constexpr qint64 kFirstFileDateYear = 1970;

// Items 1 to 6 of the tag reader's items, each with its fraction dropped; none without a date tag
// or with a year before 1970.
std::optional<localdates::DateParts> fileDateParts(const QStringList& items) {
    if (items.size() < 2)
        return std::nullopt;
    // items.value gives an empty string past the end, so a list shorter than seven items is not
    // read out of bounds.
    auto part = [&items](int index) { return readDateField(items.value(index)).value; };
    if (part(1) < kFirstFileDateYear)
        return std::nullopt;
    return localdates::DateParts{part(1), part(2), part(3), part(4), part(5), part(6)};
}

} // namespace

std::optional<QDateTime> fileSystemMoment(const QDateTime& time) {
    if (!time.isValid())
        return std::nullopt;
    return time.toLocalTime();
}

qint64 shiftStillDue(const std::optional<qint64>& runShift, bool createDateBox, const QString& dateTag,
                     const QStringList& shiftedTags) {
    // With a shift of 3600 and the tag "CreateDate", a list holding "createdate" gives 0, which
    // keeps the shift from being applied twice.
    if (!runShift || createDateBox || shiftedTags.contains(dateTag.toLower()))
        return 0;
    return *runShift;
}

std::optional<QDateTime> fileDateFromTags(const QStringList& items, qint64 shiftSeconds) {
    const std::optional<localdates::DateParts> parts = fileDateParts(items);
    const std::optional<QDateTime> date = parts ? localdates::localDateTime(*parts) : std::nullopt;
    if (!date || shiftSeconds == 0)
        return date;
    return localdates::addSeconds(*date, shiftSeconds);
}

std::optional<QDateTime> writtenFileDate(const QStringList& items, const QDateTime& moment) {
    const std::optional<localdates::DateParts> parts = fileDateParts(items);
    // Clock texts are compared because the items carry no offset. If the moment is 10:00 at +09:00
    // and the computer runs at +01:00, items showing 10:00 match and the result is 02:00 local;
    // read as local time they would give 10:00.
    if (parts && localdates::exiftoolText(*parts) == localdates::exiftoolText(moment))
        return moment.toLocalTime();
    return fileDateFromTags(items, 0);
}

bool isFileModifyDate(const QString& dateTag) {
    return dateTag.compare(QStringLiteral("FileModifyDate"), Qt::CaseInsensitive) == 0;
}

QStringList withDateItems(QStringList items, const QDateTime& moment) {
    const QDateTime local = moment.toLocalTime();
    const QStringList parts = local.toString(QStringLiteral("yyyy MM dd HH mm ss")).split(u' ');
    // The list only grows: one item becomes seven, while items after the sixth stay as they are.
    items.resize(std::max<qsizetype>(items.size(), 1 + parts.size()), QStringLiteral("0"));
    for (qsizetype i = 0; i < parts.size(); ++i)
        items[1 + i] = parts[i];
    return items;
}

} // namespace batch
