#pragma once

#include "batch/DateFieldChecks.h"
#include "batch/ExiftoolCommand.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace batch {

// The date values of a run that pass from file to file.
struct RunDates {
    // ExifTool's date ("2024:02:29 07:05:00") or shift ("::01 02:00:00"); empty: no date arguments.
    QString dateText;
    // The date from which a stepping run takes each file's date, in local time.
    std::optional<QDateTime> runningDate;
    qint64 intervalSeconds = 0; // the step from one file's date to the next
    qint64 burstNumber = 0;     // the number the next file gets
    qint64 burstStep = 0;       // added after each file while dates are set
    qint64 isStatic = 0;        // 0: dates are set; below 0 shifted back, above 0 forward
    // The fixed shift in seconds that the run built, and only then.
    std::optional<qint64> fixedShift;
    // The digits of each sub-second that a burst number gives, leading zeros included, so that the
    // fractions keep the burst's order ("08", "09", "10"); 0: as many as the number has.
    int subSecondDigits = 0;
};

// The step of an interval row in seconds: |days| x 86400 + |hours| x 3600 + |minutes| x 60 +
// |seconds|, negative when any part is.
qint64 intervalSecondsOf(const DateRows& rows);

// New dates or a fixed shift from checked date rows. dateMode: 0 interval (a new date for the
// first file and a step), otherwise a fixed shift (ExifTool's shift of every file's dates, which
// becomes isStatic when not zero). A new date that cannot be made gives no date text.
RunDates datesFromRows(const DateRows& rows, qint64 dateMode);

// A file's date arguments: DateTimeOriginal, with createDate the create, time, date and modify
// dates too, and for a movie its QuickTime dates. "=" sets, "-=" and "+=" shift by isStatic's sign.
// A date that is set goes whole to every tag, the time of day's too, so that a tag that holds an
// offset gets the one in force on that date; dateText may end in an offset ("+00:00") of its own.
QStringList dateArguments(const QString& dateText, qint64 isStatic, bool createDate, bool movie);

// The burst numbering of a file: sequence, count and number, with createDate the sub-seconds too
// (below 1000 only, with at least subSecondDigits digits). Nothing when neither the number nor the
// step is above 0.
QStringList burstArguments(qint64 burstNumber, qint64 burstStep, bool createDate, int subSecondDigits);

// The digits that every sub-second of a burst needs when its largest number is largestNumber.
int subSecondDigitsOf(qint64 largestNumber);

// One file's date and burst arguments. A stepping run gives the file the running date and then
// moves it on by the step; while dates are set the burst number moves on by the burst step.
// hasDate: false when the file's own date source found no usable date for it; the file then gets
// neither date nor burst arguments, and the burst number stays for the next file.
void addDateAndBurstArguments(RunDates& dates, bool hasDate, bool createDate, bool movie,
                              FileArguments& file);

// The lower-cased names of the date tags that the arguments shift (not those they set), with the
// combined sub-second dates that show them.
QStringList shiftedDateTags(const QStringList& dateArgs);

} // namespace batch
