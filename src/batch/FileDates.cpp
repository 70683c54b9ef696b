#include "batch/FileDates.h"

#include "batch/DateFieldChecks.h"
#include "batch/LocalDates.h"

namespace batch {

namespace {

constexpr qint64 kFirstFileDateYear = 1970;

} // namespace

QString fileSystemDateText(const QDateTime& time) {
    if (!time.isValid())
        return {};
    return localdates::exiftoolText(time.toLocalTime());
}

qint64 shiftStillDue(const std::optional<qint64>& runShift, bool createDateBox, const QString& dateTag,
                     const QStringList& shiftedTags) {
    if (!runShift || createDateBox || shiftedTags.contains(dateTag.toLower()))
        return 0;
    return *runShift;
}

std::optional<QDateTime> fileDateFromTags(const QStringList& items, qint64 shiftSeconds) {
    if (items.size() < 2)
        return std::nullopt;
    auto part = [&items](int index) { return readDateField(items.value(index)).value; };
    if (part(1) < kFirstFileDateYear)
        return std::nullopt;
    const std::optional<QDateTime> date =
        localdates::localDateTime({part(1), part(2), part(3), part(4), part(5), part(6)});
    if (!date || shiftSeconds == 0)
        return date;
    return localdates::addSeconds(*date, shiftSeconds);
}

bool isFileModifyDate(const QString& dateTag) {
    return dateTag.compare(QStringLiteral("FileModifyDate"), Qt::CaseInsensitive) == 0;
}

QStringList withDateItems(QStringList items, const QDateTime& moment) {
    const QDateTime local = moment.toLocalTime();
    const QStringList parts = local.toString(QStringLiteral("yyyy MM dd HH mm ss")).split(u' ');
    items.resize(std::max<qsizetype>(items.size(), 1 + parts.size()), QStringLiteral("0"));
    for (qsizetype i = 0; i < parts.size(); ++i)
        items[1 + i] = parts[i];
    return items;
}

} // namespace batch
