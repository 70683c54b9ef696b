// The files' own dates: as a date source, and what the file-date pass sets them to.
#include "batch/FileDates.h"
#include "batch/LocalDates.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace batch;

// Checks the batch's date functions, mostly with tables of named cases, where an empty expected
// date means that none comes back. The tests that turn local times into moments or back first set
// a time zone through TestEnvironment, as the same items mean another moment in another zone. Tag
// items become a date through fileDateFromTags or, beside a side-car's moment, writtenFileDate;
// shiftStillDue works on tag names and seconds alone and needs no zone.
TEST(FileDates, DateFromTheTagReadersItems) {
    TestEnvironment env("Europe/Amsterdam");
    const QStringList numberOnly{"0"};
    const struct {
        const char* name;
        QStringList items;
        // Seconds added to the tags' date: -93600 is 26 hours back, so 14:30:22 on 12 May becomes
        // 12:30:22 on 11 May.
        qint64 shift;
        QString expected; // local date and time; empty: none
    } cases[] = {
        {"a date", {"0001", "2023", "05", "12", "14", "30", "22", "0"}, 0, "2023-05-12 14:30:22"},
        {"fractions are dropped",
         {"0", "2023", "05", "12", "14", "30", "22.75", "0"},
         0,
         "2023-05-12 14:30:22"},
        {"moved by a shift", {"0", "2023", "05", "12", "14", "30", "22", "0"}, -93600, "2023-05-11 12:30:22"},
        {"the first second of 1970",
         {"0", "1970", "01", "01", "00", "00", "00", "0"},
         0,
         "1970-01-01 00:00:00"},
        {"before 1970", {"0", "1969", "12", "31", "23", "59", "59", "0"}, 0, ""},
        {"no date tag", {}, 0, ""},
        {"fewer than two items", numberOnly, 0, ""},
        {"month 13", {"0", "2023", "13", "01", "00", "00", "00", "0"}, 0, ""},
        {"31 April", {"0", "2023", "04", "31", "00", "00", "00", "0"}, 0, ""},
        {"hour 24", {"0", "2023", "04", "30", "24", "00", "00", "0"}, 0, ""},
        {"a skipped hour moves forward",
         {"0", "2024", "03", "31", "02", "30", "00", "0"},
         0,
         "2024-03-31 03:00:00"},
    };
    for (const auto& c : cases) {
        // Year to second are items 1 to 6. In the skipped hour, 02:30 becomes 03:00, the first
        // time after the gap, and not 03:30.
        const std::optional<QDateTime> date = fileDateFromTags(c.items, c.shift);
        EXPECT_EQ(date ? date->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString(), c.expected)
            << c.name;
    }
}

// Tags that show a side-car's moment as UTC's clock give the file that moment, also where the local
// clock skips that time; other dates are local times as ever.
TEST(FileDates, ASidecarsDateIsItsMomentInUtc) {
    TestEnvironment env("America/Los_Angeles");
    const struct {
        const char* name;
        QStringList items;
        // Seconds since 1970 in UTC. The tags must match it to the second, fractions aside: one
        // second off, 00:00:01 is Los Angeles time and thus 08:00:01 UTC.
        qint64 moment;
        QString expected; // UTC date and time; empty: none
    } cases[] = {
        {"the side-car's date",
         {"0", "2022", "01", "01", "00", "00", "00", "0"},
         1640995200,
         "2022-01-01 00:00:00"},
        {"with a fraction",
         {"0", "2022", "01", "01", "00", "00", "00.5", "0"},
         1640995200,
         "2022-01-01 00:00:00"},
        {"a time the local clock skips",
         {"0", "2021", "03", "14", "02", "30", "00", "0"},
         1615689000,
         "2021-03-14 02:30:00"},
        {"another date is local",
         {"0", "2022", "01", "01", "00", "00", "01", "0"},
         1640995200,
         "2022-01-01 08:00:01"},
        {"before 1970", {"0", "1969", "12", "31", "00", "00", "00", "0"}, -86400, ""},
        {"no date tag", {}, 1640995200, ""},
    };
    for (const auto& c : cases) {
        const std::optional<QDateTime> date =
            writtenFileDate(c.items, QDateTime::fromSecsSinceEpoch(c.moment, Qt::UTC));
        // Compared in UTC, because midnight read as local time and midnight read as UTC would
        // otherwise show the same digits.
        EXPECT_EQ(date ? date->toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString(),
                  c.expected)
            << c.name;
    }
}

TEST(FileDates, TheRunsShiftIsAddedOnlyToADateItHasNotShifted) {
    // Lower-case names against mixed-case tags: DateTimeOriginal must be found here whatever its
    // case, or it would be shifted twice.
    const QStringList shifted{"datetimeoriginal", "subsecdatetimeoriginal"};
    const struct {
        const char* name;
        std::optional<qint64> runShift;
        // With this set, CreateDate counts as shifted although the list does not name it, so 0 is
        // due instead of 3600.
        bool createDateBox;
        const char* tag;
        qint64 expected;
    } cases[] = {
        {"no shift built", std::nullopt, false, "CreateDate", 0},
        {"a tag the run shifted", 3600, false, "DateTimeOriginal", 0},
        {"a tag the run did not shift", 3600, false, "CreateDate", 3600},
        {"a backward shift", -7200, false, "FileModifyDate", -7200},
        {"create dates shifted too", 3600, true, "CreateDate", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shiftStillDue(c.runShift, c.createDateBox, c.tag, shifted), c.expected) << c.name;
}

TEST(FileDates, FileSystemTimesAsLocalExiftoolDates) {
    TestEnvironment env("America/New_York");
    EXPECT_FALSE(fileSystemMoment(QDateTime()));
    // This moment is 14:30:22 UTC on 12 May 2023; New York is four hours behind in May, hence
    // 10:30:22.
    const std::optional<QDateTime> moment =
        fileSystemMoment(QDateTime::fromSecsSinceEpoch(1683901822, Qt::UTC));
    ASSERT_TRUE(moment);
    EXPECT_EQ(localdates::exiftoolText(*moment), "2023:05:12 10:30:22");
    // The text carries no zone, so the offset is checked on its own.
    EXPECT_EQ(moment->offsetFromUtc(), -4 * 3600);
}
