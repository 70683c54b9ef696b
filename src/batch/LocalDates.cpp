/*
 * Converts between date parts, moments and ExifTool's date text, and gives no result for a
 * computed moment outside the years 1 to 9999. Parts must pass isCalendarDate() before they are
 * narrowed to the int that Qt's dates and times take. localDateTime() looks for the exact clock
 * time first and searches forward with firstTimeAfterGap() only when the local zone skips it,
 * while addSeconds() and utcText() count seconds from the epoch. Nothing is kept between calls,
 * but the local results depend on the computer's time zone.
 */
#include "batch/LocalDates.h"

#include <QRegularExpression>
#include <algorithm>

namespace batch::localdates {

namespace {

constexpr qint64 kFirstYear = 1;
constexpr qint64 kLastYear = 9999;
constexpr int kMinutesInADay = 24 * 60;

QString twoDigits(qint64 value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

bool inYearRange(const QDateTime& moment) {
    const int year = moment.date().year();
    return moment.isValid() && year >= kFirstYear && year <= kLastYear;
}

// A local date-time that exists and shows exactly the given date and time.
std::optional<QDateTime> existingLocal(const QDate& date, const QTime& time) {
    // For a skipped time Qt may give an invalid moment or one moved to another clock time, so
    // validity alone does not prove that the time exists.
    const QDateTime moment(date, time, Qt::LocalTime);
    if (moment.isValid() && moment.date() == date && moment.time() == time)
        return moment;
    return std::nullopt;
}

// The first existing local time after a skipped one: the first whole minute that exists, then back
// second by second while the time before it exists as well.
std::optional<QDateTime> firstTimeAfterGap(const QDateTime& skipped) {
    // UTC skips nothing, so these values serve as plain clock readings to step through. With 02:00
    // to 03:00 skipped, 02:30:15 starts at 02:30; the 30th step, 03:00, exists, and 02:59:59 does
    // not, so the result is 03:00:00.
    const QDateTime minuteStart(skipped.date(), QTime(skipped.time().hour(), skipped.time().minute()),
                                Qt::UTC);
    // A day of steps also covers a zone that drops a whole calendar date: from 00:00 of that date,
    // step 1440 is the next midnight.
    for (int minutes = 1; minutes <= kMinutesInADay; ++minutes) {
        const QDateTime naive = minuteStart.addSecs(60LL * minutes);
        std::optional<QDateTime> found = existingLocal(naive.date(), naive.time());
        if (!found)
            continue;
        for (int back = 1; back < 60; ++back) {
            const QDateTime earlier = naive.addSecs(-back);
            // In the first minute the way back would otherwise pass the skipped time itself, and
            // the result must lie after it.
            if (earlier <= skipped)
                break;
            const std::optional<QDateTime> candidate = existingLocal(earlier.date(), earlier.time());
            if (!candidate)
                break;
            found = candidate;
        }
        return found;
    }
    return std::nullopt;
}

} // namespace

bool isLeapYear(qint64 year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

bool isCalendarDate(const DateParts& parts) {
    // Checked before the cast to int below, where a huge year could otherwise wrap around into a
    // valid one.
    if (parts.year < kFirstYear || parts.year > kLastYear)
        return false;
    // Any part beyond two digits is out of range anyway; narrowed so that it stays so as an int.
    auto narrowed = [](qint64 part) { return int(std::clamp<qint64>(part, -1, 100)); };
    return QDate::isValid(int(parts.year), narrowed(parts.month), narrowed(parts.day)) &&
           QTime::isValid(narrowed(parts.hour), narrowed(parts.minute), narrowed(parts.second));
}

std::optional<QDateTime> localDateTime(const DateParts& parts) {
    if (!isCalendarDate(parts))
        return std::nullopt;
    const QDate date(int(parts.year), int(parts.month), int(parts.day));
    const QTime time(int(parts.hour), int(parts.minute), int(parts.second));
    if (const std::optional<QDateTime> moment = existingLocal(date, time))
        return moment;
    std::optional<QDateTime> moved = firstTimeAfterGap(QDateTime(date, time, Qt::UTC));
    if (moved && !inYearRange(*moved))
        return std::nullopt;
    return moved;
}

std::optional<QDateTime> addSeconds(const QDateTime& moment, qint64 seconds) {
    // These are elapsed seconds, not clock time: 86400 of them across a one-hour spring change
    // turn 12:00 into 13:00 on the next day.
    const QDateTime later = QDateTime::fromSecsSinceEpoch(moment.toSecsSinceEpoch() + seconds, Qt::LocalTime);
    if (!inYearRange(later))
        return std::nullopt;
    return later;
}

QString exiftoolText(const DateParts& parts) {
    return QStringLiteral("%1:%2:%3 %4:%5:%6")
        .arg(parts.year, 4, 10, QLatin1Char('0'))
        .arg(twoDigits(parts.month), twoDigits(parts.day), twoDigits(parts.hour), twoDigits(parts.minute),
             twoDigits(parts.second));
}

QString exiftoolText(const QDateTime& moment) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    return exiftoolText(
        DateParts{date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()});
}

QString utcText(qint64 secondsSinceEpoch) {
    // Far outside the years 1 to 9999, and small enough that the milliseconds cannot overflow.
    constexpr qint64 kLimit = 400000LL * 366 * 86400;
    if (secondsSinceEpoch > kLimit || secondsSinceEpoch < -kLimit)
        return {};
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::UTC);
    return inYearRange(moment) ? exiftoolText(moment) : QString();
}

std::optional<DateParts> partsOfExiftoolText(const QString& text) {
    static const QRegularExpression shape(
        QStringLiteral("^([0-9]+):([0-9]+):([0-9]+) ([0-9]+):([0-9]+):([0-9]+)"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    qint64 numbers[6];
    for (int i = 0; i < 6; ++i) {
        const QString digits = match.captured(i + 1);
        // toLongLong() returns 0 for a number too large for it, which would pass as an hour,
        // minute or second; nine digits fit.
        if (digits.size() > 9)
            return std::nullopt;
        numbers[i] = digits.toLongLong();
    }
    const DateParts parts{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
    if (!isCalendarDate(parts))
        return std::nullopt;
    return parts;
}

} // namespace batch::localdates
