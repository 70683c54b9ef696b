#include "batch/DateArguments.h"

#include "batch/ArgumentText.h"
#include "batch/LocalDates.h"
#include "batch/MomentTexts.h"
#include "batch/MovieHeaderDates.h"

#include <QRegularExpression>

namespace batch {

namespace {

const QStringList kCreateDateTags{QStringLiteral("-createdate"), QStringLiteral("-timecreated"),
                                  QStringLiteral("-datecreated"), QStringLiteral("-modifydate")};
const QStringList kMovieDateTags{QStringLiteral("-ContentCreateDate"), QStringLiteral("-CreationDate"),
                                 QStringLiteral("-TrackCreateDate"),   QStringLiteral("-TrackModifyDate"),
                                 QStringLiteral("-MediaCreateDate"),   QStringLiteral("-MediaModifyDate")};
const QString kTimeOnlyTag = QStringLiteral("-timecreated");
const QString kDateOnlyTag = QStringLiteral("-datecreated");
const QString kOriginalTag = QStringLiteral("-datetimeoriginal");
// Burst numbers from here on get no sub-second.
constexpr qint64 kFirstNumberWithoutSubSecond = 1000;

// The EXIF tag that holds the offset of each EXIF date that a run sets.
QString exifOffsetTagOf(const QString& dateTag) {
    if (dateTag == kOriginalTag)
        return QStringLiteral("-OffsetTimeOriginal");
    if (dateTag == QStringLiteral("-createdate"))
        return QStringLiteral("-OffsetTimeDigitized");
    if (dateTag == QStringLiteral("-modifydate"))
        return QStringLiteral("-OffsetTime");
    return {};
}

QString shiftOperatorFor(qint64 isStatic) {
    return isStatic < 0 ? QStringLiteral("-=") : QStringLiteral("+=");
}

QString shiftText(const DateRows& rows) {
    return QStringLiteral("::0%1 %2:%3:%4")
        .arg(qAbs(rows.spanDays))
        .arg(qAbs(rows.spanHours), 2, 10, QLatin1Char('0'))
        .arg(qAbs(rows.spanMinutes), 2, 10, QLatin1Char('0'))
        .arg(qAbs(rows.spanSeconds), 2, 10, QLatin1Char('0'));
}

// The length of the interval row in seconds, whatever the signs of its parts.
qint64 spanMagnitude(const DateRows& rows) {
    return qAbs(rows.spanDays) * 86400 + qAbs(rows.spanHours) * 3600 + qAbs(rows.spanMinutes) * 60 +
           qAbs(rows.spanSeconds);
}

// The shift's sign is that of its first part that is not 0.
qint64 signedShift(const DateRows& rows) {
    const qint64 magnitude = spanMagnitude(rows);
    for (const qint64 part : {rows.spanDays, rows.spanHours, rows.spanMinutes, rows.spanSeconds})
        if (part != 0)
            return part < 0 ? -magnitude : magnitude;
    return 0;
}

// A shift as the fixed-shift fields build it ("::01 02:00:00"): numbers alone, so that it may stand
// in an expression that ExifTool evaluates.
bool isShiftText(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^::\\d{1,5} \\d\\d:\\d\\d:\\d\\d$"));
    return shape.match(text).hasMatch();
}

// ExifTool shifts IPTC's date and time of day as two tags: the date by whole days only, the time
// wrapping at midnight without carrying the day. The pair is shifted as one moment instead: both are
// copied, within the same write, from ExifTool's composite of the two, shifted. A file that holds only
// one of them gets that one shifted alone, as before; the copies from the composite come last and win.
// The other groups holding a date or time of these names (XMP, maker notes) are shifted by ExifTool.
// A movie holds no IPTC that ExifTool writes: it gets no copies, which would cost a second read.
QStringList createdShiftArguments(const QString& tag, const QString& op, const QString& shift, bool movie) {
    const QString sign = op.left(1);
    const auto copy = [](const char* target, const char* source, const QString& by) {
        return QStringLiteral("-IPTC:%1<${%2;ShiftTime(\"%3\")}")
            .arg(QLatin1String(target), QLatin1String(source), by);
    };
    if (tag == kTimeOnlyTag)
        return {QStringLiteral("-XMP:timecreated") + op + shift.right(8),
                QStringLiteral("-MakerNotes:timecreated") + op + shift.right(8)};
    if (movie)
        return {QStringLiteral("-XMP:datecreated") + op + shift};
    return {QStringLiteral("-XMP:datecreated") + op + shift,
            copy("DateCreated", "IPTC:DateCreated", sign + shift),
            copy("TimeCreated", "IPTC:TimeCreated", sign + shift.right(8)),
            copy("DateCreated", "Composite:DateTimeCreated", sign + shift),
            copy("TimeCreated", "Composite:DateTimeCreated", sign + shift)};
}

// A file whose date is set gets the running date, which then moves on by the step. A movie date that
// its header cannot hold leaves the header's dates alone.
void addSetDate(RunDates& dates, bool createDate, bool movie, FileArguments& file) {
    if (!dates.runningDate)
        return;
    const QDateTime moment = *dates.runningDate;
    dates.dateText = localdates::exiftoolText(moment);
    if (dates.intervalSeconds != 0) {
        dates.runningDate = localdates::addSeconds(moment, dates.intervalSeconds);
        if (!dates.runningDate)
            dates.dateText.clear(); // stepped beyond the year 9999: no later file gets this date
    }
    file.dateArgs = setDateArguments(moment, createDate, movie);
    file.dateMoment = moment;
    if (movie && createDate && !movieheader::holds(moment)) {
        file.dateArgs = movieheader::withoutHeaderDates(file.dateArgs);
        file.movieHeaderKept = MovieHeaderKept{localdates::exiftoolText(moment), false};
    }
}

// The lower-cased names, without their group, of the date tags that the arguments set or shift, with
// the combined sub-second dates that show them.
QStringList dateTagsAssigned(const QStringList& dateArgs, bool set) {
    QStringList tags;
    for (const QString& argument : dateArgs) {
        const Assignment assignment = splitAssignment(argument);
        const bool shifts = assignment.op == QStringLiteral("-=") || assignment.op == QStringLiteral("+=");
        if (set ? assignment.op != QStringLiteral("=") : !shifts)
            continue;
        const QString tag = assignment.tag.section(u':', -1).toLower();
        tags << tag << QStringLiteral("subsec") + tag;
    }
    return tags;
}

} // namespace

qint64 intervalSecondsOf(const DateRows& rows) {
    const qint64 magnitude = spanMagnitude(rows);
    const bool negative =
        rows.spanDays < 0 || rows.spanHours < 0 || rows.spanMinutes < 0 || rows.spanSeconds < 0;
    return negative ? -magnitude : magnitude;
}

RunDates datesFromRows(const DateRows& rows, qint64 dateMode) {
    RunDates dates;
    dates.isStatic = dateMode;
    dates.burstStep = rows.burstStep;
    if (dateMode == 0) {
        dates.burstNumber = rows.dateSubSecond;
        if (!rows.dateFieldGiven)
            return dates;
        dates.runningDate = localdates::localDateTime(
            {rows.dateYear, rows.dateMonth, rows.dateDay, rows.dateHour, rows.dateMinute, rows.dateSecond});
        if (dates.runningDate)
            dates.dateText = localdates::exiftoolText(*dates.runningDate);
        dates.intervalSeconds = intervalSecondsOf(rows);
        return dates;
    }
    dates.burstNumber = rows.burstStep;
    const qint64 shift = signedShift(rows);
    if (shift != 0) {
        dates.dateText = shiftText(rows);
        dates.isStatic = shift;
        dates.fixedShift = shift;
    }
    return dates;
}

QStringList setDateArguments(const QDateTime& moment, bool createDate, bool movie) {
    const QString value = moments::exiftoolText(moment);
    const QString offset = moments::offsetText(moment);
    QStringList arguments;
    for (const QString& tag :
         createDate ? QStringList{kOriginalTag} + kCreateDateTags : QStringList{kOriginalTag}) {
        arguments << tag + u'=' + value;
        const QString offsetTag = exifOffsetTagOf(tag);
        if (!movie && !offsetTag.isEmpty())
            arguments << offsetTag + u'=' + offset;
    }
    if (movie && createDate)
        for (const QString& tag : kMovieDateTags)
            arguments << tag + u'=' + value;
    return arguments;
}

QStringList shiftDateArguments(const QString& shiftText, qint64 isStatic, bool createDate, bool movie) {
    const QString op = shiftOperatorFor(isStatic);
    QStringList arguments{kOriginalTag + op + shiftText};
    if (!createDate)
        return arguments;
    const bool shiftsIptcPair = isShiftText(shiftText);
    for (const QString& tag : kCreateDateTags) {
        if (shiftsIptcPair && (tag == kTimeOnlyTag || tag == kDateOnlyTag))
            arguments << createdShiftArguments(tag, op, shiftText, movie);
        else
            arguments << tag + op + (tag == kTimeOnlyTag ? shiftText.right(8) : shiftText);
    }
    if (movie)
        for (const QString& tag : kMovieDateTags)
            arguments << tag + op + shiftText;
    return arguments;
}

QStringList burstArguments(qint64 burstNumber, qint64 burstStep, bool createDate, int subSecondDigits) {
    if (burstNumber <= 0 && burstStep <= 0)
        return {};
    const QString number = QString::number(burstNumber);
    QStringList arguments{QStringLiteral("-SequenceNumber=") + number,
                          QStringLiteral("-ImageCount=") + number, QStringLiteral("-ImageNumber=") + number};
    if (burstNumber < kFirstNumberWithoutSubSecond && createDate) {
        const QString fraction = QStringLiteral("%1").arg(burstNumber, subSecondDigits, 10, QLatin1Char('0'));
        arguments << QStringLiteral("-SubSecTime=") + fraction
                  << QStringLiteral("-SubSecTimeOriginal=") + fraction
                  << QStringLiteral("-SubSecTimeDigitized=") + fraction;
    }
    return arguments;
}

int subSecondDigitsOf(qint64 largestNumber) {
    return int(QString::number(qBound<qint64>(0, largestNumber, kFirstNumberWithoutSubSecond - 1)).size());
}

void addDateAndBurstArguments(RunDates& dates, bool hasDate, bool createDate, bool movie,
                              FileArguments& file) {
    // The burst number was left by another file: a file without a date of its own is no part of
    // its burst.
    if (!hasDate)
        return;
    if (!dates.dateText.isEmpty()) {
        if (dates.isStatic != 0)
            file.dateArgs = shiftDateArguments(dates.dateText, dates.isStatic, createDate, movie);
        else
            addSetDate(dates, createDate, movie, file);
    }
    file.burstArgs = burstArguments(dates.burstNumber, dates.burstStep, createDate, dates.subSecondDigits);
    if (dates.isStatic == 0)
        dates.burstNumber += dates.burstStep;
}

QStringList shiftedDateTags(const QStringList& dateArgs) {
    return dateTagsAssigned(dateArgs, false);
}

QStringList setDateTags(const QStringList& dateArgs) {
    return dateTagsAssigned(dateArgs, true);
}

} // namespace batch
