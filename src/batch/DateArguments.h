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
    // ExifTool's shift ("::01 02:00:00"), or the clock text of the date that is set ("2024:02:29
    // 07:05:00"); empty: no date arguments.
    QString dateText;
    // The moment that the next file's dates are set to, in the zone that gives its offset (see
    // batch/MomentTexts.h); a stepping run moves it on from file to file in local time.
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

// A file's date arguments when its dates are set to the moment: DateTimeOriginal, with createDate the
// create, time, date and modify dates too, and for a movie its QuickTime dates. Every date gets the
// moment's clock text with its offset: a tag that holds an offset (IPTC's time of day, XMP, a movie's
// content date) holds the moment's, an EXIF date keeps the clock text, and beside each EXIF date its
// offset tag gets the offset (OffsetTimeOriginal, OffsetTimeDigitized, OffsetTime; not in a movie,
// which holds no EXIF).
QStringList setDateArguments(const QDateTime& moment, bool createDate, bool movie);

// A file's date arguments when its dates are shifted: DateTimeOriginal, with createDate the create,
// time, date and modify dates too, and for a movie its QuickTime dates, "-=" below 0 isStatic and
// "+=" above. The offset tags stay as they are.
QStringList shiftDateArguments(const QString& shiftText, qint64 isStatic, bool createDate, bool movie);

// The burst numbering of a file: sequence, count and number, with createDate the sub-seconds too
// (below 1000 only, with at least subSecondDigits digits). Nothing when neither the number nor the
// step is above 0.
QStringList burstArguments(qint64 burstNumber, qint64 burstStep, bool createDate, int subSecondDigits);

// The digits that every sub-second of a burst needs when its largest number is largestNumber.
int subSecondDigitsOf(qint64 largestNumber);

// One file's date and burst arguments. A file whose date is set gets the running date (its moment
// goes with its arguments), which then moves on by the step; while dates are set the burst number
// moves on by the burst step. A movie date that the movie's header cannot hold is not written into
// the header's six dates.
// hasDate: false when the file's own date source found no usable date for it; the file then gets
// neither date nor burst arguments, and the burst number stays for the next file.
void addDateAndBurstArguments(RunDates& dates, bool hasDate, bool createDate, bool movie,
                              FileArguments& file);

// The lower-cased names of the date tags that the arguments shift (not those they set), with the
// combined sub-second dates that show them.
QStringList shiftedDateTags(const QStringList& dateArgs);
// The same of the date tags that the arguments set.
QStringList setDateTags(const QStringList& dateArgs);

} // namespace batch
