#pragma once

#include "batch/BatchForm.h"

#include <QDateTime>
#include <QString>

// The checks of the date fields before a run touches any file. Each problem appends one line to
// the run's check messages (message, " : ", the value, a hint and a carriage return). The checks
// also tidy the form's texts as the user will see them again: a given field shows the number read,
// an empty field after a given one shows "0", and a repeated minus in a step is dropped.
namespace batch {

// A date field as the checks read it: given when its trimmed text keeps a character; its value is
// the number the text begins with (an optional sign, digits, an optional fraction), truncated
// toward zero; 0 when the text begins with no number.
struct DateField {
    bool given = false;
    qint64 value = 0;
};
DateField readDateField(const QString& text);

// The values the date rows gave; 0 for an empty field.
struct DateRows {
    qint64 dateYear = 0;
    qint64 dateMonth = 0;
    qint64 dateDay = 0;
    qint64 dateHour = 0;
    qint64 dateMinute = 0;
    qint64 dateSecond = 0;
    qint64 dateSubSecond = 0;
    bool dateFieldGiven = false;   // a field from year to second was given
    bool dateFieldMissing = false; // year, month, day or hour was empty
    qint64 spanDays = 0;
    qint64 spanHours = 0;
    qint64 spanMinutes = 0;
    qint64 spanSeconds = 0;
    qint64 burstStep = 0;
};

// New dates and shifts: the Set-to row, its completeness and the interval row. In interval mode
// the interval row's lines begin with " Interval: ".
DateRows checkDateRows(BatchForm& form, bool intervalMode, QString& messages);

// A new date stepped by the interval from file to file: the last of fileCount files must get a date
// of the years 1 to 9999, or the line names the date it would get.
void checkLastSteppedDate(const QDateTime& firstDate, qint64 intervalSeconds, qsizetype fileCount,
                          QString& messages);

// Dates from file or folder names: the pattern, the Set-to row's time and the interval row's time.
DateRows checkNameSourceFields(BatchForm& form, QString& messages);

// Whether a name pattern has a year ("%Y" or "%y") and a month ("%m"), in exactly these letters.
bool patternHasYearAndMonth(const QString& pattern);

// A date from one of the file's own tags: the tag name must have at least six characters.
void checkExifDateField(const QString& tagName, QString& messages);

} // namespace batch
