/*
 * Works out from argument text and dates already read where a shift would take them; it runs no
 * ExifTool itself. shiftedTagsOf parses a file's date arguments, readArgumentsOf turns the result
 * into the arguments for reading those tags, and firstDateOutsideYears matches the JSON that comes
 * back against the same tags. The reckoning is done in shiftedOutsideYears on Julian days and
 * seconds of the day, which spares it month lengths and leap years.
 */
#include "batch/ShiftYears.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>

namespace batch::shiftyears {

namespace {

constexpr qint64 kSecondsPerDay = 86400;

// "::01 02:00:00" or "02:00:00", with the sign of a shifted copy in front ("-::01 02:00:00").
std::optional<ShiftedTag> spanOf(const QString& shiftText, bool backward) {
    // The day part may be missing; its capture is then empty and counts as 0. Hours are not held
    // to 23, so "30:00:00" is a shift of 108000 seconds.
    static const QRegularExpression shape(
        QStringLiteral("^([+-]?)(?:::(\\d{1,9}) )?(\\d{1,2}):(\\d{1,2}):(\\d{1,2})$"));
    const QRegularExpressionMatch match = shape.match(shiftText);
    if (!match.hasMatch())
        return std::nullopt;
    // The operator's direction and the sign in the text multiply: "-=" with "-02:00:00" moves
    // forward. Days and seconds get the same sign, so "-::01 02:00:00" in a copy gives -1 day and
    // -7200 seconds.
    const qint64 sign = (backward != (match.captured(1) == QStringLiteral("-"))) ? -1 : 1;
    const qint64 seconds = match.captured(3).toLongLong() * 3600 + match.captured(4).toLongLong() * 60 +
                           match.captured(5).toLongLong();
    return ShiftedTag{{}, {}, sign * match.captured(2).toLongLong(), sign * seconds};
}

// "-XMP:datecreated-=::01 02:00:00": the tag with its group, and the shift.
std::optional<ShiftedTag> shiftedAssignment(const QString& argument) {
    // The sign before "=" is required, which passes over plain assignments such as "-title=x".
    static const QRegularExpression shape(QStringLiteral("^-([A-Za-z0-9:]+)([+-])=(.*)$"));
    const QRegularExpressionMatch match = shape.match(argument);
    if (!match.hasMatch())
        return std::nullopt;
    std::optional<ShiftedTag> tag = spanOf(match.captured(3), match.captured(2) == QStringLiteral("-"));
    if (tag) {
        const QString name = match.captured(1);
        // A tag named without a group keeps an empty one, which shifts() takes to mean every
        // family 0 group.
        tag->group = name.contains(u':') ? name.section(u':', 0, 0) : QString();
        tag->name = name.section(u':', -1);
    }
    return tag;
}

// "-IPTC:DateCreated<${Composite:DateTimeCreated;ShiftTime("-::01 02:00:00")}": the source tag and
// the shift.
std::optional<ShiftedTag> shiftedCopy(const QString& argument) {
    static const QRegularExpression shape(QStringLiteral(
        "^-[A-Za-z0-9:]+<\\$\\{([A-Za-z0-9]+):([A-Za-z0-9]+);ShiftTime\\(\"([^\"]*)\"\\)\\}$"));
    const QRegularExpressionMatch match = shape.match(argument);
    if (!match.hasMatch())
        return std::nullopt;
    // A copy has no "+=" or "-=": its direction stands in the ShiftTime text, so backward is false
    // here. The tag returned is the source, as its value is the one that gets shifted.
    std::optional<ShiftedTag> tag = spanOf(match.captured(3), false);
    if (tag) {
        tag->group = match.captured(1);
        tag->name = match.captured(2);
    }
    return tag;
}

// ExifTool's clock text of a day and a second of it; the year before 1 is 0, as ExifTool counts.
QString clockText(const QDate& date, std::optional<qint64> secondOfDay) {
    // QDate has no year 0 and calls the year before 1 "-1", so years below 1 move up by one: -1
    // becomes 0, -2 becomes -1.
    const int year = date.year() > 0 ? date.year() : date.year() + 1;
    // The sign is set apart so that the year has at least four digits after it: "-0001". Four is
    // the least width, so 10000 appears in full.
    QString text = QStringLiteral("%1%2:%3:%4")
                       .arg(year < 0 ? QStringLiteral("-") : QString())
                       .arg(qAbs(year), 4, 10, QLatin1Char('0'))
                       .arg(date.month(), 2, 10, QLatin1Char('0'))
                       .arg(date.day(), 2, 10, QLatin1Char('0'));
    if (secondOfDay)
        text += QStringLiteral(" %1:%2:%3")
                    .arg(*secondOfDay / 3600, 2, 10, QLatin1Char('0'))
                    .arg(*secondOfDay / 60 % 60, 2, 10, QLatin1Char('0'))
                    .arg(*secondOfDay % 60, 2, 10, QLatin1Char('0'));
    return text;
}

struct TagKey {
    QString family0;
    QString family1;
    QString name;
};

// "EXIF:ExifIFD:DateTimeOriginal", or "IPTC:DateCreated" where both groups are one.
TagKey tagKeyOf(const QString& key) {
    // A key without a colon, such as "SourceFile", gives the same text for both groups and the
    // name.
    const QStringList parts = key.split(u':');
    return {parts.first(), parts.size() > 2 ? parts[1] : parts.first(), parts.last()};
}

// Both groups must match: a QuickTime tag under another family 1 group, such as "Keys", is still
// checked.
bool isMovieHeaderDate(const TagKey& key) {
    static const QRegularExpression headerGroup(QStringLiteral("^(QuickTime|Track\\d+)$"));
    return key.family0 == QStringLiteral("QuickTime") && headerGroup.match(key.family1).hasMatch();
}

// Letter case is ignored because arguments may say "datetimeoriginal" where ExifTool's JSON says
// "DateTimeOriginal".
bool shifts(const ShiftedTag& tag, const TagKey& key) {
    return tag.name.compare(key.name, Qt::CaseInsensitive) == 0 &&
           (tag.group.isEmpty() || tag.group.compare(key.family0, Qt::CaseInsensitive) == 0);
}

} // namespace

QList<ShiftedTag> shiftedTagsOf(const QStringList& dateArgs) {
    QList<ShiftedTag> tags;
    QSet<QString> seen;
    for (const QString& argument : dateArgs) {
        std::optional<ShiftedTag> tag = shiftedAssignment(argument);
        if (!tag)
            tag = shiftedCopy(argument);
        if (!tag)
            continue;
        // The shift is part of the identity: one tag with two different shifts stays in the list
        // twice, while "-XMP:datecreated-=::01 02:00:00" and "-xmp:DateCreated-=::01 02:00:00"
        // both become "xmp:datecreated -1 -7200" and count once.
        const QString identity = QStringLiteral("%1:%2 %3 %4")
                                     .arg(tag->group.toLower(), tag->name.toLower())
                                     .arg(tag->days)
                                     .arg(tag->seconds);
        if (!seen.contains(identity)) {
            seen.insert(identity);
            tags << *tag;
        }
    }
    return tags;
}

QStringList readArgumentsOf(const QList<ShiftedTag>& tags) {
    QStringList arguments;
    for (const ShiftedTag& tag : tags) {
        const QString argument = u'-' + (tag.group.isEmpty() ? tag.name : tag.group + u':' + tag.name);
        // Tags that differ in their shift alone need a single read.
        if (!arguments.contains(argument, Qt::CaseInsensitive))
            arguments << argument;
    }
    return arguments;
}

std::optional<QString> shiftedOutsideYears(const QString& value, qint64 days, qint64 seconds) {
    // The pattern is open at its end, so fractions of a second and a time zone are ignored and the
    // shift is reckoned on the clock time as written. Missing seconds count as 0.
    static const QRegularExpression shape(
        QStringLiteral("^(\\d{4})[:-](\\d\\d)[:-](\\d\\d)(?:[ T](\\d\\d):(\\d\\d)(?::(\\d\\d))?)?"));
    const QRegularExpressionMatch match = shape.match(value);
    const int year = match.captured(1).toInt();
    const QDate date(year, match.captured(2).toInt(), match.captured(3).toInt());
    if (!match.hasMatch() || year == 0 || !date.isValid())
        return std::nullopt; // ExifTool shifts no such value
    std::optional<qint64> secondOfDay;
    qint64 day = date.toJulianDay() + days;
    // A date without a time moves by the days alone; the seconds of the shift have no effect on
    // it.
    if (match.hasCaptured(4)) {
        const qint64 clock = match.captured(4).toLongLong() * 3600 + match.captured(5).toLongLong() * 60 +
                             match.captured(6).toLongLong();
        const qint64 moved = clock + seconds;
        // Rounds down, where C++ division rounds towards zero. 01:00:00 shifted by -7200 seconds
        // gives moved = -3600 and carried = -1, hence 82800, which is 23:00:00 of the day before.
        // With a plain division the second of the day would be negative.
        const qint64 carried =
            moved >= 0 ? moved / kSecondsPerDay : -((-moved + kSecondsPerDay - 1) / kSecondsPerDay);
        day += carried;
        secondOfDay = moved - carried * kSecondsPerDay;
    }
    const QDate shifted = QDate::fromJulianDay(day);
    if (shifted.year() >= 1 && shifted.year() <= 9999)
        return std::nullopt;
    // "9999:12:31 23:59:30" shifted by 60 seconds arrives here as "10000:01:01 00:00:30".
    return clockText(shifted, secondOfDay);
}

std::optional<DateOutsideYears> firstDateOutsideYears(const QJsonObject& readTags,
                                                      const QList<ShiftedTag>& tags) {
    for (auto read = readTags.begin(); read != readTags.end(); ++read) {
        const TagKey key = tagKeyOf(read.key());
        // Numbers and lists hold no single date text, so values other than strings are passed
        // over.
        if (!read.value().isString() || isMovieHeaderDate(key))
            continue;
        for (const ShiftedTag& tag : tags) {
            if (!shifts(tag, key))
                continue;
            if (const std::optional<QString> shifted =
                    shiftedOutsideYears(read.value().toString(), tag.days, tag.seconds))
                return DateOutsideYears{key.family1 + u':' + key.name, *shifted};
        }
    }
    return std::nullopt;
}

} // namespace batch::shiftyears
