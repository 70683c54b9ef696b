// New dates, intervals and shifts, and each file's date and burst arguments; local-time arithmetic.
#include "batch/DateArguments.h"
#include "batch/LocalDates.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace batch;

namespace {

// Marks the date as given, which a bare DateRows is not in the burst test, where no date text
// comes out.
DateRows newDate(qint64 y, qint64 mo, qint64 d, qint64 h, qint64 mi, qint64 s) {
    DateRows rows;
    rows.dateYear = y, rows.dateMonth = mo, rows.dateDay = d, rows.dateHour = h, rows.dateMinute = mi;
    rows.dateSecond = s;
    rows.dateFieldGiven = true;
    return rows;
}

// Takes the rows by value, so the span can be laid over a new date as its interval, or stand alone
// as a shift. Which of the two it means is decided by the mode passed to datesFromRows: 0 or 1.
DateRows span(qint64 days, qint64 hours, qint64 minutes, qint64 seconds, DateRows rows = {}) {
    rows.spanDays = days, rows.spanHours = hours, rows.spanMinutes = minutes, rows.spanSeconds = seconds;
    return rows;
}

// The date and burst arguments of a run over files, the given ones movies.
QList<FileArguments> argumentsOver(RunDates dates, int files, bool createDate, QList<int> movies = {}) {
    // One RunDates goes through all files in turn, since each call may move the date and the burst
    // number on for the next file. It is taken by value, so the caller's dates stay at their
    // start.
    QList<FileArguments> all;
    for (int i = 0; i < files; ++i) {
        FileArguments file;
        addDateAndBurstArguments(dates, true, createDate, movies.contains(i), file);
        all << file;
    }
    return all;
}

QStringList each(const QStringList& prefixes, const QString& value) {
    QStringList arguments;
    for (const QString& prefix : prefixes)
        arguments << prefix + value;
    return arguments;
}

// The order matters: photoDates() inserts the offset tags by position, and the expected lists are
// compared entry by entry.
const QStringList kPhotoDates{
    "-datetimeoriginal=", "-createdate=", "-timecreated=", "-datecreated=", "-modifydate="};
const QStringList kMovieDates{"-ContentCreateDate=", "-CreationDate=",    "-TrackCreateDate=",
                              "-TrackModifyDate=",   "-MediaCreateDate=", "-MediaModifyDate="};
const QStringList kBurst{"-SequenceNumber=", "-ImageCount=", "-ImageNumber="};
const QStringList kSubSeconds{"-SubSecTime=", "-SubSecTimeOriginal=", "-SubSecTimeDigitized="};

// A date that is set goes whole, with its offset, to the time of day too; each EXIF date of a photo
// gets its offset tag beside it.
QStringList photoDates(const QString& date, const QString& offset) {
    // Inserting at 1 puts the first offset behind datetimeoriginal and moves createdate to 2, so
    // its own offset belongs at 3. The modify date is last, so its offset is simply appended.
    QStringList arguments = each(kPhotoDates, date + offset);
    arguments.insert(1, "-OffsetTimeOriginal=" + offset);
    arguments.insert(3, "-OffsetTimeDigitized=" + offset);
    arguments.append("-OffsetTime=" + offset);
    return arguments;
}

QStringList movieDates(const QString& date, const QString& offset) {
    // A movie gets the photo dates first and then its own, each with the offset in the value but
    // without separate offset tags.
    return each(kPhotoDates + kMovieDates, date + offset);
}

class DateArguments : public ::testing::Test {
  protected:
    // The fixed zone makes the expected offsets hold on any machine: +01:00 in winter, +02:00 in
    // summer.
    TestEnvironment env{"Europe/Amsterdam"};
};

} // namespace

TEST_F(DateArguments, NewDatesIntervalsAndShifts) {
    // An interval adds up the sizes of its parts and turns negative if one of them is: -1 day and
    // 2 hours is -(86400 + 7200) = -93600, and 2 hours with -30 minutes is -9000. A shift takes
    // its sign from the first part that is not zero, so the same 2 hours and -30 minutes give
    // +9000.
    const struct {
        const char* name;
        DateRows rows;
        qint64 dateMode;
        // Filled with the new date in mode 0 and with the size of the shift, without its sign, in
        // mode 1. It is empty when there is no usable date or shift.
        QString dateText;
        qint64 intervalSeconds;
        qint64 burstNumber;
        // In these cases 0 for a new date, the signed seconds for a shift, and 1 for mode 1 with
        // no shift at all.
        qint64 isStatic;
        // Has no value when nothing is shifted, which sets a missing shift apart from a number of
        // seconds.
        std::optional<qint64> fixedShift;
    } cases[] = {
        {"a new date", newDate(2024, 2, 29, 7, 5, 0), 0, "2024:02:29 07:05:00", 0, 0, 0, {}},
        {"year 100 keeps four digits", newDate(100, 1, 2, 3, 4, 5), 0, "0100:01:02 03:04:05", 0, 0, 0, {}},
        {"a backward step",
         span(-1, 2, 0, 0, newDate(2024, 1, 1, 0, 0, 0)),
         0,
         "2024:01:01 00:00:00",
         -93600,
         0,
         0,
         {}},
        {"any minus makes the step negative",
         span(0, 2, -30, 0, newDate(2024, 1, 1, 0, 0, 0)),
         0,
         "2024:01:01 00:00:00",
         -9000,
         0,
         0,
         {}},
        {"a skipped hour moves forward",
         newDate(2024, 3, 31, 2, 30, 15),
         0,
         "2024:03:31 03:00:00",
         0,
         0,
         0,
         {}},
        {"a repeated hour keeps its clock time",
         newDate(2024, 10, 27, 2, 30, 0),
         0,
         "2024:10:27 02:30:00",
         0,
         0,
         0,
         {}},
        {"beyond the year 9999 no date", newDate(12000, 1, 1, 0, 0, 0), 0, "", 0, 0, 0, {}},
        {"a shift back of a day and two hours", span(-1, 2, 0, 0), 1, "::01 02:00:00", 0, 0, -93600, -93600},
        {"a shift's first part decides its sign", span(0, 2, -30, 0), 1, "::00 02:30:00", 0, 0, 9000, 9000},
        {"minutes only", span(0, 0, -45, 0), 1, "::00 00:45:00", 0, 0, -2700, -2700},
        {"days keep their digits", span(1234, 0, 0, 1), 1, "::01234 00:00:01", 0, 0, 106617601, 106617601},
        {"no shift at all", span(0, 0, 0, 0), 1, "", 0, 0, 1, {}},
    };
    for (const auto& c : cases) {
        const RunDates dates = datesFromRows(c.rows, c.dateMode);
        EXPECT_EQ(dates.dateText, c.dateText) << c.name;
        EXPECT_EQ(dates.intervalSeconds, c.intervalSeconds) << c.name;
        EXPECT_EQ(dates.burstNumber, c.burstNumber) << c.name;
        EXPECT_EQ(dates.isStatic, c.isStatic) << c.name;
        EXPECT_EQ(dates.fixedShift, c.fixedShift) << c.name;
    }
}

// In mode 0 the numbers start from the sub-second, 12, and grow by the step: 12, then 15. In mode
// 1 the step itself, 3, is the number and does not grow.
TEST_F(DateArguments, BurstNumbersStartFromTheSubSecondOrTheStep) {
    DateRows rows;
    rows.dateSubSecond = 12;
    rows.burstStep = 3;
    RunDates interval = datesFromRows(rows, 0);
    EXPECT_EQ(interval.dateText, ""); // a burst number without a date
    EXPECT_EQ(interval.burstNumber, 12);
    const QList<FileArguments> files = argumentsOver(interval, 2, false);
    EXPECT_EQ(files[0].dateArgs, QStringList());
    EXPECT_EQ(files[0].burstArgs, each(kBurst, "12"));
    EXPECT_EQ(files[1].burstArgs, each(kBurst, "15"));

    const QList<FileArguments> shifted = argumentsOver(datesFromRows(rows, 1), 2, true);
    // The sub-second tags appear here because create dates are on; the interval run above had them
    // off.
    EXPECT_EQ(shifted[0].burstArgs, each(kBurst, "3") + each(kSubSeconds, "3"));
    EXPECT_EQ(shifted[1].burstArgs, shifted[0].burstArgs); // every file the same number
}

// The step is 90 seconds, so the files get 07:05:00, 07:06:30 and 07:08:00. The movie in the
// middle takes its turn in the same count, for the date as for the burst numbers 5, 6 and 7.
TEST_F(DateArguments, IntervalRunOverPhotoMovieAndPhoto) {
    DateRows rows = span(0, 0, 1, 30, newDate(2024, 2, 29, 7, 5, 0));
    rows.dateSubSecond = 5;
    rows.burstStep = 1;
    const QList<FileArguments> files = argumentsOver(datesFromRows(rows, 0), 3, true, {1});
    EXPECT_EQ(files[0].dateArgs, photoDates("2024:02:29 07:05:00", "+01:00"));
    EXPECT_EQ(files[1].dateArgs, movieDates("2024:02:29 07:06:30", "+01:00"));
    EXPECT_EQ(files[2].dateArgs, photoDates("2024:02:29 07:08:00", "+01:00"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(files[i].burstArgs, each(kBurst + kSubSeconds, QString::number(5 + i))) << i;
}

// A shift is relative to the date each file already has, so the first and the last photo get the
// same arguments; nothing adds up from file to file.
TEST_F(DateArguments, FixedShiftBackOverThreeFiles) {
    const QList<FileArguments> files = argumentsOver(datesFromRows(span(-1, 2, 0, 0), 1), 3, true, {1});
    // IPTC's date and time are copied from their shifted pair, the other groups of those tags shifted.
    const QStringList photo{"-datetimeoriginal-=::01 02:00:00",
                            "-createdate-=::01 02:00:00",
                            "-XMP:timecreated-=02:00:00",
                            "-MakerNotes:timecreated-=02:00:00",
                            "-XMP:datecreated-=::01 02:00:00",
                            "-IPTC:DateCreated<${IPTC:DateCreated;ShiftTime(\"-::01 02:00:00\")}",
                            "-IPTC:TimeCreated<${IPTC:TimeCreated;ShiftTime(\"-02:00:00\")}",
                            "-IPTC:DateCreated<${Composite:DateTimeCreated;ShiftTime(\"-::01 02:00:00\")}",
                            "-IPTC:TimeCreated<${Composite:DateTimeCreated;ShiftTime(\"-::01 02:00:00\")}",
                            "-modifydate-=::01 02:00:00"};
    EXPECT_EQ(files[0].dateArgs, photo);
    // A movie holds no IPTC: it gets no copies.
    QStringList movie = photo;
    // Positions 5 to 8 are the four copies into IPTC; the modify date behind them stays.
    movie.remove(5, 4);
    EXPECT_EQ(files[1].dateArgs.mid(0, movie.size()), movie);
    EXPECT_EQ(files[1].dateArgs.mid(movie.size()),
              QStringList({"-ContentCreateDate-=::01 02:00:00", "-CreationDate-=::01 02:00:00",
                           "-TrackCreateDate-=::01 02:00:00", "-TrackModifyDate-=::01 02:00:00",
                           "-MediaCreateDate-=::01 02:00:00", "-MediaModifyDate-=::01 02:00:00"}));
    EXPECT_EQ(files[2].dateArgs, photo);
    // Neither a sub-second nor a burst step was given, so there are no numbers to write.
    EXPECT_TRUE(files[0].burstArgs.isEmpty());

    const QList<FileArguments> forward = argumentsOver(datesFromRows(span(3, 4, 30, 0), 1), 1, true);
    // The days do not reach a time alone.
    EXPECT_EQ(forward[0].dateArgs[2], "-XMP:timecreated+=04:30:00");
    // Position 6 is the copy of the IPTC time: the 3 days are missing from it as well, and the
    // sign stands inside the ShiftTime text.
    EXPECT_EQ(forward[0].dateArgs[6], "-IPTC:TimeCreated<${IPTC:TimeCreated;ShiftTime(\"+04:30:00\")}");
    const QList<FileArguments> plain = argumentsOver(datesFromRows(span(3, 4, 30, 0), 1), 1, false);
    // With create dates off, the original date is the one tag shifted, and it keeps the days.
    EXPECT_EQ(plain[0].dateArgs, QStringList{"-datetimeoriginal+=::03 04:30:00"});
}

TEST_F(DateArguments, StepsCountRealSecondsAcrossClockChanges) {
    // Clocks go forward at 02:00 on 31 March 2024: an hour's step from 01:30 shows 03:30.
    const QList<FileArguments> spring =
        argumentsOver(datesFromRows(span(0, 1, 0, 0, newDate(2024, 3, 31, 1, 30, 0)), 0), 2, false);
    // 01:30+01:00 is 00:30 UTC; 3600 seconds later it is 01:30 UTC, which the clocks show as
    // 03:30+02:00. Adding the hour to the clock time would end in the skipped hour.
    EXPECT_EQ(spring[1].dateArgs,
              QStringList({"-datetimeoriginal=2024:03:31 03:30:00+02:00", "-OffsetTimeOriginal=+02:00"}));
    // A negative step goes back, and stepping past the year 9999 ends the dates.
    const QList<FileArguments> back =
        argumentsOver(datesFromRows(span(-2, 0, 0, 0, newDate(2024, 1, 1, 12, 0, 0)), 0), 2, false);
    // value(0) gives an empty string when the list is empty, so a missing argument fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(back[1].dateArgs.value(0), "-datetimeoriginal=2023:12:30 12:00:00+01:00");
    const QList<FileArguments> last =
        argumentsOver(datesFromRows(span(9999, 0, 0, 0, newDate(9999, 12, 1, 0, 0, 0)), 0), 3, false);
    EXPECT_EQ(last[0].dateArgs.value(0), "-datetimeoriginal=9999:12:01 00:00:00+01:00");
    // The second file would lie 9999 days after December 9999. It gets no date, and neither does
    // the third: the run does not start again from the first date.
    EXPECT_TRUE(last[1].dateArgs.isEmpty());
    EXPECT_TRUE(last[2].dateArgs.isEmpty());
}

// Number 0 with step 0 means no burst, while 0 with a step is a real first number. The sub-second
// tags need create dates on and a number of at most 999; 1000 still goes to the three number tags.
TEST_F(DateArguments, BurstArgumentLimits) {
    const struct {
        qint64 number, step;
        bool createDate;
        // The width to which sub-seconds are padded with zeros: 8 at width 2 becomes 08, and 0 at
        // width 3 becomes 000. A width of 0 adds none.
        int subSecondDigits;
        QStringList expected;
    } cases[] = {
        {0, 0, true, 0, {}},
        {0, 5, false, 0, each(kBurst, "0")},
        {999, 0, true, 0, each(kBurst + kSubSeconds, "999")},
        {1000, 0, true, 0, each(kBurst, "1000")},
        {7, 0, false, 0, each(kBurst, "7")},
        // Only the sub-seconds get the burst's digits; the numbers stay numbers.
        {8, 1, true, 2, each(kBurst, "8") + each(kSubSeconds, "08")},
        {0, 5, true, 3, each(kBurst, "0") + each(kSubSeconds, "000")},
        {10, 1, true, 2, each(kBurst + kSubSeconds, "10")},
        {1000, 1, true, 3, each(kBurst, "1000")},
        {8, 1, false, 2, each(kBurst, "8")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(burstArguments(c.number, c.step, c.createDate, c.subSecondDigits), c.expected)
            << c.number << "/" << c.step << "/" << c.subSecondDigits;
    // The width follows the largest number, so 99 needs two digits and 100 three. It stops at 3,
    // since larger numbers get no sub-seconds, and 0 still counts as one digit.
    for (auto [largest, digits] :
         {std::pair{0, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {999, 3}, {1000, 3}, {123456, 3}})
        EXPECT_EQ(subSecondDigitsOf(largest), digits) << largest;
}

// The second file is passed with false and gets no date, and it must not use up a step either: the
// third gets 10:01, one minute after the first, and not 10:02.
TEST_F(DateArguments, AFileWithoutADateKeepsTheRunningDateForTheNext) {
    RunDates dates = datesFromRows(span(0, 0, 1, 0, newDate(2024, 1, 1, 10, 0, 0)), 0);
    FileArguments first, refused, third;
    addDateAndBurstArguments(dates, true, false, false, first);
    addDateAndBurstArguments(dates, false, false, false, refused);
    addDateAndBurstArguments(dates, true, false, false, third);
    EXPECT_EQ(first.dateArgs.value(0), "-datetimeoriginal=2024:01:01 10:00:00+01:00");
    EXPECT_TRUE(refused.dateArgs.isEmpty());
    EXPECT_EQ(third.dateArgs.value(0), "-datetimeoriginal=2024:01:01 10:01:00+01:00");
}

// Picks the names out of the arguments with -= or +=, puts them in lower case and adds the subsec
// form of each behind it. An argument that sets a date with a plain = yields nothing.
TEST_F(DateArguments, ShiftedTagsAreTheShiftedOnesOnly) {
    EXPECT_EQ(shiftedDateTags({"-datetimeoriginal-=::01 02:00:00", "-MediaCreateDate+=::00 01:00:00"}),
              QStringList({"datetimeoriginal", "subsecdatetimeoriginal", "mediacreatedate",
                           "subsecmediacreatedate"}));
    EXPECT_TRUE(shiftedDateTags({"-datetimeoriginal=2024:01:01 10:00:00"}).isEmpty());
}

// A time the clocks jump over becomes the first moment after the gap, whatever its minutes:
// 02:00:00 and 02:59:59 in Amsterdam both give 03:00:00. A time that exists stays as it is, as
// 03:00:00 there and 02:30:00 in UTC show.
TEST(LocalDates, SkippedTimesMoveForwardInEveryZone) {
    const struct {
        const char* zone;
        localdates::DateParts parts;
        QString expected;
    } cases[] = {
        {"Europe/Amsterdam", {2024, 3, 31, 2, 0, 0}, "2024:03:31 03:00:00"},
        {"Europe/Amsterdam", {2024, 3, 31, 2, 59, 59}, "2024:03:31 03:00:00"},
        {"Europe/Amsterdam", {2024, 3, 31, 3, 0, 0}, "2024:03:31 03:00:00"},
        {"America/New_York", {2024, 3, 10, 2, 15, 0}, "2024:03:10 03:00:00"},
        {"Australia/Lord_Howe", {2024, 10, 6, 2, 10, 0}, "2024:10:06 02:30:00"}, // a half-hour change
        {"Pacific/Apia", {2011, 12, 30, 12, 0, 0}, "2011:12:31 00:00:00"},       // a whole day skipped
        {"UTC", {2024, 3, 31, 2, 30, 0}, "2024:03:31 02:30:00"},
    };
    for (const auto& c : cases) {
        // Made inside the loop, so each case runs in its own zone and the environment is gone
        // before the next one is made.
        TestEnvironment env(c.zone);
        const std::optional<QDateTime> made = localdates::localDateTime(c.parts);
        // The result is optional and is dereferenced below, so a missing one has to stop the test
        // here.
        ASSERT_TRUE(made) << c.zone;
        EXPECT_EQ(localdates::exiftoolText(*made), c.expected) << c.zone;
    }
}

// Single digits are accepted and filled up, and what follows the seconds, such as +02 or :05, is
// dropped. Refused are dates that don't exist, hour 24, a date without a time and a year of five
// digits.
TEST(LocalDates, TextsThatAreNoDate) {
    TestEnvironment env("Asia/Tokyo");
    const struct {
        const char* text;
        QString expected; // empty: no date
    } cases[] = {
        {"2023:05:12 14:30:22", "2023:05:12 14:30:22"},
        {"2023:5:2 4:3:2+02", "2023:05:02 04:03:02"},
        {"2023:05:12 14:30:22:05", "2023:05:12 14:30:22"},
        {"0000:00:00 00:00:00", ""},
        {"2023:02:29 10:00:00", ""},
        {"2023:05:12 24:00:00", ""},
        {"2023:05:12", ""},
        {"Ann O'Neil", ""},
        {"99999:01:01 00:00:00", ""},
    };
    for (const auto& c : cases) {
        const auto parts = localdates::partsOfExiftoolText(QString::fromUtf8(c.text));
        // Parts that were understood are written out again, which shows how they were read.
        // Otherwise a null QString stands in, and Qt counts it as equal to the empty expected
        // text.
        EXPECT_EQ(parts ? localdates::exiftoolText(*parts) : QString(), c.expected) << c.text;
    }
    // Counts seconds from the start of 1970 in UTC, so one day gives 2 January at midnight
    // although the zone is Tokyo. Negative seconds go back before 1970, and a number too large for
    // a date gives an empty text.
    EXPECT_EQ(localdates::utcText(86400), "1970:01:02 00:00:00");
    EXPECT_EQ(localdates::utcText(-86400), "1969:12:31 00:00:00");
    EXPECT_EQ(localdates::utcText(1560347405), "2019:06:12 13:50:05");
    EXPECT_EQ(localdates::utcText(std::numeric_limits<qint64>::max()), "");
    // A day or minute that is on no calendar or clock is refused and not moved forward, unlike a
    // time skipped by a clock change: 2023 had no 29 February, and minute 60 does not exist.
    EXPECT_FALSE(localdates::localDateTime({2023, 2, 29, 0, 0, 0}));
    EXPECT_FALSE(localdates::localDateTime({2023, 12, 1, 23, 60, 0}));
}
