#include "batch/MovieHeaderDates.h"

#include "batch/ArgumentText.h"
#include "batch/LocalDates.h"

namespace batch::movieheader {

namespace {

// The header's seconds since 1904 that stand for 1970-01-01 00:00:00 UTC, and its largest value.
constexpr qint64 kFirstHeld = 1;
constexpr qint64 kLastHeld = 0xFFFFFFFFLL - (66LL * 365 + 17) * 86400;

// The create and modify dates name the header's in a movie, and XMP's too.
const QStringList kSharedTags{QStringLiteral("createdate"), QStringLiteral("modifydate")};
const QStringList kTrackTags{QStringLiteral("trackcreatedate"), QStringLiteral("trackmodifydate"),
                             QStringLiteral("mediacreatedate"), QStringLiteral("mediamodifydate")};

bool holdsSeconds(qint64 secondsSince1970) {
    return secondsSince1970 >= kFirstHeld && secondsSince1970 <= kLastHeld;
}

// The seconds since 1970 that the header stores for a clock text: the text read as UTC's.
qint64 headerSeconds(const QDate& date, const QTime& time) {
    return QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
}

QString utcClockText(qint64 seconds) {
    return localdates::exiftoolText(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC));
}

} // namespace

QString rangeText() {
    return utcClockText(kFirstHeld) + QStringLiteral(" to ") + utcClockText(kLastHeld);
}

bool holds(const QDateTime& moment) {
    return holdsSeconds(headerSeconds(moment.date(), moment.time()));
}

bool holdsShifted(const QString& headerDate, qint64 seconds) {
    const std::optional<localdates::DateParts> parts = localdates::partsOfExiftoolText(headerDate);
    if (!parts)
        return true; // a zero date, or none
    const QDate date(int(parts->year), int(parts->month), int(parts->day));
    const QTime time(int(parts->hour), int(parts->minute), int(parts->second));
    return holdsSeconds(headerSeconds(date, time) + seconds);
}

QStringList withoutHeaderDates(const QStringList& dateArgs) {
    QStringList arguments;
    for (const QString& argument : dateArgs) {
        const QString tag = splitAssignment(argument).tag.toLower();
        if (kTrackTags.contains(tag))
            continue;
        arguments << (kSharedTags.contains(tag) ? QStringLiteral("-XMP:") + argument.mid(1) : argument);
    }
    return arguments;
}

} // namespace batch::movieheader
