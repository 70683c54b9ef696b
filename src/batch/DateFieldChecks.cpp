/*
 * Reads the form's date texts into numbers, tests them against their ranges and adds a message for
 * each problem, writing the tidied numbers back into the form on the way. Both row checkers walk
 * tables of RowField entries, which pair a form text with the DateRows member it fills, and parse
 * with readDateField. A value is stored even when it fails its test, so the returned rows are fit
 * for use only while the messages stay empty. Fields are taken from left to right and later ones
 * depend on earlier ones: the day limit needs year and month, a filled "0" or a dropped minus
 * needs the fields before it.
 */
#include "batch/DateFieldChecks.h"

#include "batch/LocalDates.h"
#include "batch/NameTokens.h"
#include "texts/AppTexts.h"

#include <QRegularExpression>
#include <QtNumeric>
#include <limits>

namespace batch {

namespace {

using Message = QString (*)(const QString&);

// A field's accepted values and what its problem line says.
struct Range {
    // Both ends are themselves accepted values.
    qint64 low;
    qint64 high;
    // A function and not a text, so that the message is fetched when a problem line is built, not
    // when the constants below are initialised.
    Message message;
    QString hint;
};

// No qint64 is greater, so a field with this upper end can only fail at its lower one.
constexpr qint64 kNoUpperLimit = std::numeric_limits<qint64>::max();

// The member pointers let one loop read, test and store fields of different names.
struct RowField {
    QString BatchForm::*text;
    qint64 DateRows::*value;
    Range range;
};

// A minute of 75 gives the message followed by " : 75 (00...59)" and the carriage return that ends
// each line.
QString problemLine(const QString& prefix, Message message, qint64 value, const QString& hint) {
    return prefix + message(QString()) + QStringLiteral(" : ") + QString::number(value) + hint + u'\r';
}

bool outside(const Range& range, qint64 value) {
    return value < range.low || value > range.high;
}

const Range kHour{0, 23, &AppTexts::ltCheckHour, QStringLiteral(" (00...23)")};
const Range kMinute{0, 59, &AppTexts::ltCheckMinute, QStringLiteral(" (00...59)")};
const Range kSecond{0, 59, &AppTexts::ltCheckSecond, QStringLiteral(" (00...59)")};
const Range kSubSecond{0, 999, &AppTexts::ltCheckSubSecond, QStringLiteral(" (000...999)")};

// The highest day the date rows allow, when the day is beyond it; 0 when the day is fine.
qint64 exceededDayLimit(const DateRows& rows) {
    // Year and month must already be in the rows; the field order in checkSetToRow sees to that.
    const qint64 day = rows.dateDay;
    if (day < 1 || day > 31)
        return 31;
    const qint64 month = rows.dateMonth;
    if ((month == 4 || month == 6 || month == 9 || month == 11) && day > 30)
        return 30;
    // 29 February passes in 2024; in 2023 the limit returned is 28, which also becomes the upper
    // end shown in the hint.
    if (month == 2) {
        const qint64 limit = localdates::isLeapYear(rows.dateYear) ? 29 : 28;
        if (day > limit)
            return limit;
    }
    return 0;
}

// The Set-to row of new dates: year to second make a date, the sub-second is the first burst number.
void checkSetToRow(BatchForm& form, DateRows& rows, QString& messages) {
    // The order matters: the index constants below count on it. The day's range stays empty
    // because the loop tests the day with exceededDayLimit instead.
    const RowField fields[] = {
        {&BatchForm::EditYear, &DateRows::dateYear, {100, kNoUpperLimit, &AppTexts::ltCheckYear, {}}},
        {&BatchForm::EditMonth,
         &DateRows::dateMonth,
         {1, 12, &AppTexts::ltCheckMonth, QStringLiteral(" (01...12)")}},
        {&BatchForm::EditDay, &DateRows::dateDay, {}},
        {&BatchForm::EditHour, &DateRows::dateHour, kHour},
        {&BatchForm::EditMinute, &DateRows::dateMinute, kMinute},
        {&BatchForm::EditSecond, &DateRows::dateSecond, kSecond},
        {&BatchForm::EditSubSecond, &DateRows::dateSubSecond, kSubSecond},
    };
    constexpr int kFirstTimeField = 4; // minute: from here on an empty field may be filled
    constexpr int kSubSecondField = 6;
    for (int i = 0; i < 7; ++i) {
        const RowField& field = fields[i];
        QString& text = form.*field.text;
        const DateField read = readDateField(text);
        if (!read.given) {
            // An empty year, month, day or hour is only noted here, since a row left wholly empty
            // is no problem; checkDateRows judges it once the whole row is read.
            if (i < kFirstTimeField)
                rows.dateFieldMissing = true;
            else if (rows.dateFieldGiven)
                text = QStringLiteral("0");
            continue;
        }
        // A sub-second alone does not ask for a date, because it serves as a burst number.
        if (i != kSubSecondField)
            rows.dateFieldGiven = true;
        // Stored before the tests, as exceededDayLimit takes the day from the rows.
        rows.*field.value = read.value;
        text = QString::number(read.value);
        if (field.value == &DateRows::dateDay) {
            if (const qint64 limit = exceededDayLimit(rows))
                messages += problemLine({}, &AppTexts::ltCheckDay, read.value,
                                        QStringLiteral(" (01...%1)").arg(limit));
        } else if (outside(field.range, read.value)) {
            messages += problemLine({}, field.range.message, read.value, field.range.hint);
        }
    }
}

// A row of time parts: an empty field after a given one becomes "0" (and counts as given); a part
// whose range test passed loses a minus that an earlier part already carries (only steps accept a
// minus at all); the burst step has no sign.
void checkTimeRow(BatchForm& form, DateRows& rows, const QList<RowField>& fields, const QString& prefix,
                  QString& messages) {
    bool previousGiven = false;
    bool earlierNegative = false;
    for (const RowField& field : fields) {
        QString& text = form.*field.text;
        const DateField read = readDateField(text);
        if (!read.given) {
            if (previousGiven)
                text = QStringLiteral("0");
            continue; // previousGiven stays as it is: a "0" just written counts as given
        }
        previousGiven = true;
        qint64 value = read.value;
        // Hours -1 and minutes -30 become -1 and 30, which intervalSecondsOf still turns into
        // -5400 seconds, because one negative part makes the whole step negative. A part out of
        // range keeps its minus, so that the form shows the same number as the message.
        if (outside(field.range, value))
            messages += problemLine(prefix, field.range.message, value, field.range.hint);
        else if (field.value != &DateRows::burstStep && value < 0 && earlierNegative)
            value = -value;
        if (field.value != &DateRows::burstStep && value < 0)
            earlierNegative = true;
        rows.*field.value = value;
        text = QString::number(value);
    }
}

const Range kHours{-23, 23, &AppTexts::ltCheckHours, QStringLiteral(" (+/-00...+/-23)")};
const Range kSeconds{-59, 59, &AppTexts::ltCheckSeconds, QStringLiteral(" (+/-00...+/-59)")};

} // namespace

// The pattern ends with the digits, so "-2.7" gives -2 and "12abc" gives 12, while "abc" counts as
// given with the value 0.
DateField readDateField(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^([+-]?)([0-9]+)"));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QRegularExpressionMatch match = number.match(trimmed);
    if (!match.hasMatch())
        return {true, 0};
    bool fits = false;
    const qint64 magnitude = match.captured(2).toLongLong(&fits);
    const bool negative = match.captured(1) == QStringLiteral("-");
    // Digits too many for a qint64 become its lowest or highest value, so that a range with real
    // limits refuses them instead of seeing a 0.
    if (!fits)
        return {true, negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max()};
    return {true, negative ? -magnitude : magnitude};
}

DateRows checkDateRows(BatchForm& form, bool intervalMode, QString& messages) {
    DateRows rows;
    checkSetToRow(form, rows, messages);
    // Complains about a date begun but not completed, such as a year without a month.
    if (rows.dateFieldGiven && rows.dateFieldMissing)
        messages += AppTexts::ltCheckHaveData() + u'\r';
    const QString prefix = intervalMode ? u' ' + AppTexts::ltInterval() + QStringLiteral(": ") : QString();
    // Local because checkNameSourceFields gives its minutes another hint for the same limits.
    const Range minutes{-59, 59, &AppTexts::ltCheckMinutes, QStringLiteral(" (+/-00...+/-59)")};
    checkTimeRow(form, rows,
                 {{&BatchForm::EditDay1,
                   &DateRows::spanDays,
                   {-9999, 9999, &AppTexts::ltCheckDays, QStringLiteral(". Max +/-9999")}},
                  {&BatchForm::EditHour1, &DateRows::spanHours, kHours},
                  {&BatchForm::EditMinute1, &DateRows::spanMinutes, minutes},
                  {&BatchForm::EditSecond1, &DateRows::spanSeconds, kSeconds},
                  {&BatchForm::EditSubSecond1,
                   &DateRows::burstStep,
                   {0, 999, &AppTexts::ltCheckSubSeconds, QStringLiteral("). Use +000 ... +999")}}},
                 prefix, messages);
    return rows;
}

// The span days are not read here and stay 0, so a step between names is made of hours, minutes
// and seconds only.
DateRows checkNameSourceFields(BatchForm& form, QString& messages) {
    DateRows rows;
    if (!patternHasYearAndMonth(form.EditFilenamePattern.trimmed()))
        messages += AppTexts::ltCheckPattern() + u'\r';
    checkTimeRow(form, rows,
                 {{&BatchForm::EditHour, &DateRows::dateHour, kHour},
                  {&BatchForm::EditMinute, &DateRows::dateMinute, kMinute},
                  {&BatchForm::EditSecond, &DateRows::dateSecond, kSecond},
                  {&BatchForm::EditSubSecond, &DateRows::dateSubSecond, kSubSecond}},
                 {}, messages);
    const Range minutes{-59, 59, &AppTexts::ltCheckMinutes, QStringLiteral("). Use +/-00 ... +/-59")};
    checkTimeRow(form, rows,
                 {{&BatchForm::EditHour1, &DateRows::spanHours, kHours},
                  {&BatchForm::EditMinute1, &DateRows::spanMinutes, minutes},
                  {&BatchForm::EditSecond1, &DateRows::spanSeconds, kSeconds},
                  {&BatchForm::EditSubSecond1,
                   &DateRows::burstStep,
                   {0, 999, &AppTexts::ltCheckSubSeconds, QStringLiteral(" (+000...+999)")}}},
                 {}, messages);
    return rows;
}

// The first file gets the date itself, so fileCount files take fileCount - 1 steps: three files at
// 3600 seconds end 7200 seconds after the first date.
void checkLastSteppedDate(const QDateTime& firstDate, qint64 intervalSeconds, qsizetype fileCount,
                          QString& messages) {
    if (fileCount < 2)
        return;
    // Some 30 million years: far beyond the years 1 to 9999, and still a moment that QDateTime holds.
    constexpr qint64 kFarSeconds = 1'000'000'000'000'000;
    // A product that overflows or lies too far out is replaced by the far limit with the step's
    // sign. In milliseconds that limit is 10^18, still within a qint64, and the message can name a
    // date.
    qint64 span = 0;
    if (qMulOverflow(intervalSeconds, qint64(fileCount - 1), &span) || qAbs(span) > kFarSeconds)
        span = intervalSeconds < 0 ? -kFarSeconds : kFarSeconds;
    if (localdates::addSeconds(firstDate, span))
        return;
    // addSeconds gave no date to show, so the one for the message is worked out from the epoch
    // seconds.
    const QDateTime last = QDateTime::fromSecsSinceEpoch(firstDate.toSecsSinceEpoch() + span, Qt::LocalTime);
    messages +=
        AppTexts::ltCheckLastDateYears() + QStringLiteral(" : ") + localdates::exiftoolText(last) + u'\r';
}

// Only the year token is accepted in upper case as well; the month must be spelled just as
// nameToken gives it.
bool patternHasYearAndMonth(const QString& pattern) {
    const QString year = nameToken(NamePart::Year);
    return (pattern.contains(year.toUpper()) || pattern.contains(year)) &&
           pattern.contains(nameToken(NamePart::Month));
}

// Counted in code points, so that a character stored as two UTF-16 units counts once.
void checkExifDateField(const QString& tagName, QString& messages) {
    if (tagName.trimmed().toUcs4().size() < 6)
        messages += AppTexts::ltCheckDateField() + u'\r';
}

} // namespace batch
