// Dates read out of file and folder names by a pattern, and the dates made from them.
#include "batch/NameDates.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace batch;

namespace {

// Shared by the two tests that carry dates from one file to the next; the case tables spell out
// their patterns instead.
const QString kDefaultPattern = QStringLiteral("%Y%m%d%h%i%s%x");

// Prints the parts as they were read, without padding and without defaults, so a day the name did
// not supply shows as 0, as in "2305-12-0 0:0:0 #0".
QString describe(const NameReading& reading) {
    const localdates::DateParts& p = reading.parts;
    return QStringLiteral("%1-%2-%3 %4:%5:%6 #%7")
        .arg(p.year)
        .arg(p.month)
        .arg(p.day)
        .arg(p.hour)
        .arg(p.minute)
        .arg(p.second)
        .arg(reading.imageNumber);
}

// The date text a first file of a run gets from a name, or "none".
QString firstFileDate(const NameReading& reading, const NameDefaults& defaults = {}) {
    // A fresh RunDates for each call keeps one case's date and burst number from reaching the
    // next, so every name is treated as the first of a run.
    RunDates dates;
    if (!takeNameDate(dates, reading, defaults))
        return QStringLiteral("none");
    // The number after "#" is the run's burst number once the name is taken: the name's own image
    // number, or the default where the name holds none.
    return dates.dateText + QStringLiteral(" #") + QString::number(dates.burstNumber);
}

// The zone is fixed because the burst test expects the offset in its arguments: Amsterdam is at
// +02:00 in May.
class NameDates : public ::testing::Test {
  protected:
    TestEnvironment env{"Europe/Amsterdam"};
};

} // namespace

TEST_F(NameDates, FileNames) {
    // The defaults start with the day and the hour and end with the image number. They fill what
    // the name lacks: "20230512.mp4" with {0, 9, 0, 0, 7} becomes 09:00:00 #7. A time of 000000 in
    // the name counts as lacking too, and a day still at 0 becomes the 1st. Digits in front of a
    // pattern give the place, counted from 1, where reading starts: "IMG_0042_" is nine characters
    // long, so "10%Y%m%d" starts at the 2 of 2023.
    const struct {
        const char* pattern;
        const char* path;
        NameDefaults defaults;
        QString date;
    } cases[] = {
        {"%Y%m%d%h%i%s%x", "/p/IMG_20230512_143022.jpg", {}, "2023:05:12 14:30:22 #0"},
        {"%Y%m%d%h%i%s%x", "/p/20230512_143022123.jpg", {}, "2023:05:12 14:30:22 #123"},
        // The extension is no part of the name read: neither hour nor image number.
        {"%Y%m%d%h%i%s%x", "/p/20230512.mp4", {0, 9, 0, 0, 7}, "2023:05:12 09:00:00 #7"},
        {"%Y%m%d%h%i%s%x", "/p/VID_20211231_235959.mp4", {}, "2021:12:31 23:59:59 #0"},
        {"%Y%m%d%h%i%s%x", "/p/IMG_20211231_2359.cr2", {}, "2021:12:31 23:59:00 #0"},
        {"%Y%m%d%h%i%s%x", "/p/P20211231.rw2", {}, "2021:12:31 00:00:00 #0"},
        {"%Y%m%d%h%i%s%x", "/p/20211231_235959.x3f_original", {}, "2021:12:31 23:59:59 #0"},
        {"%Y%m%d%h%i%s%x", "/p/2021.12.31 23.59.59 5.jpg", {}, "2021:12:31 23:59:59 #5"},
        {"%Y%m%d%h%i%s%x", "/p/2023-05-12.jpg", {0, 9, 0, 0, 7}, "2023:05:12 09:00:00 #7"},
        {"%Y%m%d%h%i%s%x", "/p/20230512-000000.jpg", {0, 9, 0, 0, 0}, "2023:05:12 09:00:00 #0"},
        {"%Y%m%d%h%i%s%x", "/p/IMG_0042_20230512.jpg", {}, "none"}, // year 1942, month 20
        {"10%Y%m%d", "/p/IMG_0042_20230512.jpg", {}, "2023:05:12 00:00:00 #0"},
        {"%y%m%d", "/p/DSC_230512.jpg", {}, "2023:05:12 00:00:00 #0"},
        {"%d%m%y", "/p/Scan 12-5-85.tif", {}, "1985:05:12 00:00:00 #0"},
        {"%Y-%m-%d %h.%i", "/p/2023-5-7 9.15.jpg", {}, "2023:05:07 09:15:00 #0"},
        {"%Y%m", "/p/2023-05.jpg", {}, "2023:05:01 00:00:00 #0"},
        {"%Y%m", "/p/2023-05.jpg", {15, 0, 0, 0, 0}, "2023:05:15 00:00:00 #0"},
        {"%Y%m", "/p/2023-02.jpg", {30, 0, 0, 0, 0}, "none"}, // the Set-to day, unchecked, is too late
        {"%y%m%d", "/p/  230512 .jpg", {}, "2023:05:12 00:00:00 #0"},
        {"%Y%m%d", "/p/Фото 2023年05月12日.jpg", {}, "2023:05:12 00:00:00 #0"},
        {"%Y%m%d", "/p/no digits.jpg", {}, "none"},
        {"%Y%m%d", "/p/2023١٢05.jpg", {}, "2023:05:01 00:00:00 #0"}, // other scripts' digits are skipped
        {"IMG_%Y%m%d", "/p/20230512.jpg", {}, "2023:05:12 00:00:00 #0"},
        {"99%Y%m%d", "/p/20230512.jpg", {}, "none"}, // reading starts beyond the name
        {"%Y%M%D%H%I%S", "/p/20230512143022.jpg", {}, "2023:05:12 14:30:22 #0"},
        {"%Y%m%d%h%İ", "/p/20230512143022.jpg", {}, "2023:05:12 14:00:00 #0"}, // "İ" is no "i"
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            firstFileDate(readFileName(QString::fromUtf8(c.path), QString::fromUtf8(c.pattern)), c.defaults),
            c.date)
            << c.pattern << " " << c.path;
}

// A year below 100 is given a century, even when %Y read it from four digits: 0 to 39 go to 2000
// and up, 40 to 99 to 1900 and up, so "0000" gives 2000 while "0123" stays 123. %y takes two
// digits, hence 2020 from "2023". A name without digits reads as 2000 here; refusing it is left to
// takeNameDate.
TEST_F(NameDates, CenturyRuleOfFileNames) {
    const struct {
        const char* pattern;
        const char* name;
        qint64 year;
    } cases[] = {{"%y", "39", 2039},  {"%y", "40", 1940},   {"%y", "99", 1999}, {"%Y", "0000", 2000},
                 {"%Y", "0123", 123}, {"%y", "2023", 2020}, {"%Y", "abc", 2000}};
    for (const auto& c : cases)
        EXPECT_EQ(readName(c.name, c.pattern, NameRules::FileName).parts.year, c.year) << c.pattern << c.name;
}

// Folder names follow stricter rules than file names. No century is added, and %y reads up to four
// digits, so "230512" splits into year 2305, month 12 and no day. One part out of range refuses
// that folder, and another folder of the path can still supply the date. A date spread over
// several folders, as in /2023/07/31, is not put together.
TEST_F(NameDates, FolderNames) {
    const struct {
        const char* pattern;
        const char* path;
        QString reading; // "none": no folder holds a date
    } cases[] = {
        {"%Y%m%d%h%i%s%x", "/Photos/2023-05-12 Trip/IMG_1234.jpg", "2023-5-12 0:0:0 #0"},
        {"%Y%m%d%h%i%s%x", "/2023/07/31/IMG.jpg", "none"},
        {"%Y%m%d%h%i%s%x", "/2023-05-12/2023-13-01/IMG.jpg", "2023-5-12 0:0:0 #0"},
        {"%Y%m%d%h%i%s%x", "/2023-05-12/2023-05-13 25h/IMG.jpg", "2023-5-12 0:0:0 #0"}, // hour 25 refuses
        {"%Y%m%d%h%i", "/2023-05-13 10h75/IMG.jpg", "none"},
        {"%d%m%y", "/12-05-23/IMG.jpg", "none"}, // year 23 is below 1800
        {"%y%m%d", "/230512/IMG.jpg", "2305-12-0 0:0:0 #0"},
        {"%Y%m", "/2023-05/IMG.jpg", "none"},                           // no day token
        {"%Y%m%d", "/2023-05-12/2020-01-01.jpg", "2023-5-12 0:0:0 #0"}, // the file's own name is no folder
        {"%Y%m%d%h%i%s%x", "/a/2023 05 12 08 30 00 77/b/IMG.jpg", "2023-5-12 8:30:0 #77"},
        {"%Y%m%d%h%i%s%x", "/2023.05.12/IMG.mp4", "2023-5-12 0:0:0 #0"}, // a folder's name is read whole
    };
    for (const auto& c : cases) {
        const auto reading = readFolderNames(QString::fromUtf8(c.path), QString::fromUtf8(c.pattern));
        EXPECT_EQ(reading ? describe(*reading) : QStringLiteral("none"), c.reading)
            << c.pattern << " " << c.path;
    }
    // A folder reading without a day is still accepted with day 0; the default day, here 20,
    // completes it when the date is taken.
    const auto dayZero = readFolderNames("/230512/IMG.jpg", "%y%m%d");
    ASSERT_TRUE(dayZero);
    EXPECT_EQ(firstFileDate(*dayZero, {20, 0, 0, 0, 0}), "2305:12:20 00:00:00 #0");
}

// With a burst step, a file of the same day as the one before ignores its own time and continues
// from the running date; a new day starts again from the name's time and number 0.
TEST_F(NameDates, BurstFilesOfOneDayCarryOnTheRunningDate) {
    const QString pattern = kDefaultPattern;
    RunDates dates;
    dates.burstStep = 1;
    // Two seconds differ from the one second between the first two names, so the expected 14:30:24
    // can come only from the interval, 14:30:22 + 2, and not from the name's 14:30:23.
    dates.intervalSeconds = 2;
    QStringList texts;
    for (const char* name :
         {"IMG_20230512_143022.jpg", "IMG_20230512_143023.jpg", "IMG_20230513_090000.jpg"}) {
        // The same RunDates serves all three files, and the order matters: the name is taken
        // first, then the arguments are made from the resulting date.
        ASSERT_TRUE(takeNameDate(dates, readFileName(name, pattern), {}));
        FileArguments file;
        addDateAndBurstArguments(dates, true, false, false, file);
        // value(0) yields an empty text for an empty list, so a missing argument shows up as a
        // difference in the comparison below.
        texts << file.dateArgs.value(0) + " " + file.burstArgs.value(0);
    }
    EXPECT_EQ(texts, QStringList({"-datetimeoriginal=2023:05:12 14:30:22+02:00 -SequenceNumber=0",
                                  "-datetimeoriginal=2023:05:12 14:30:24+02:00 -SequenceNumber=1",
                                  "-datetimeoriginal=2023:05:13 09:00:00+02:00 -SequenceNumber=0"}));

    RunDates own; // without a burst step each file gets its own time
    ASSERT_TRUE(takeNameDate(own, readFileName("IMG_20230512_143022.jpg", pattern), {}));
    ASSERT_TRUE(takeNameDate(own, readFileName("IMG_20230512_143023.jpg", pattern), {}));
    EXPECT_EQ(own.dateText, "2023:05:12 14:30:23");
}

TEST_F(NameDates, ANameWithoutADateLeavesTheDatesAsTheyWere) {
    RunDates dates;
    ASSERT_TRUE(takeNameDate(dates, readFileName("20230512_143022.jpg", kDefaultPattern), {}));
    // Set by hand between the two names, so that a refused name which still changed this field
    // would be noticed below.
    dates.isStatic = 5;
    EXPECT_FALSE(takeNameDate(dates, readFileName("holiday.jpg", kDefaultPattern), {}));
    EXPECT_EQ(dates.dateText, "2023:05:12 14:30:22");
    EXPECT_EQ(dates.isStatic, 5);
}
