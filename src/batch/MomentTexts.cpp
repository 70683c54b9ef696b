/*
 * Writes a moment's offset from UTC as text and reads such offsets back as seconds.
 * offsetOfValue() and offsetOfTime() both leave the "+hh:mm" form to signedOffset(), so they share
 * its limits, and atOffset() joins an offset to clock parts.
 */
#include "batch/MomentTexts.h"

#include <QRegularExpression>

namespace batch::moments {

namespace {

constexpr int kLargestOffset = 14 * 3600;

// "+09:00" or "-0500"; none for anything else.
std::optional<int> signedOffset(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^([+-])(\\d\\d):?(\\d\\d)$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The sign is applied last, so that it covers hours and minutes alike: "-05:30" gives 330
    // minutes, then -19800 seconds. "+14:00" is the largest offset accepted, and "+05:75" is
    // refused for its minutes.
    const int minutes = match.captured(2).toInt() * 60 + match.captured(3).toInt();
    if (match.captured(3).toInt() > 59 || minutes * 60 > kLargestOffset)
        return std::nullopt;
    return (match.captured(1) == u'-' ? -60 : 60) * minutes;
}

} // namespace

QString offsetText(const QDateTime& moment) {
    const int seconds = moment.offsetFromUtc();
    // Rounding the absolute value treats both signs alike: 561 seconds give 591 / 60 = 9 minutes,
    // "+00:09", and -561 give "-00:09".
    const int minutes = (std::abs(seconds) + 30) / 60;
    return (seconds < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString exiftoolText(const QDateTime& moment) {
    return localdates::exiftoolText(moment) + offsetText(moment);
}

std::optional<int> offsetOfValue(const QString& value) {
    return signedOffset(value.trimmed());
}

std::optional<int> offsetOfTime(const QString& time) {
    static const QRegularExpression shape(QStringLiteral("^\\d+:\\d+:\\d+(?:\\.\\d*)?(.*)$"));
    const QRegularExpressionMatch match = shape.match(time);
    if (!match.hasMatch())
        return std::nullopt;
    const QString zone = match.captured(1);
    // signedOffset() knows no "Z", so it is handled first; an empty rest, from a time without a
    // zone, ends there as none.
    if (zone.compare(QStringLiteral("Z"), Qt::CaseInsensitive) == 0)
        return 0;
    return signedOffset(zone);
}

std::optional<QDateTime> atOffset(const localdates::DateParts& parts, int offsetSeconds) {
    if (!localdates::isCalendarDate(parts))
        return std::nullopt;
    return QDateTime(QDate(int(parts.year), int(parts.month), int(parts.day)),
                     QTime(int(parts.hour), int(parts.minute), int(parts.second)), Qt::OffsetFromUTC,
                     offsetSeconds);
}

} // namespace batch::moments
