// A date as a moment: the offset ExifTool is given with it, the offset a file states for a date it
// holds, and the dates a movie's header holds.
#include "batch/MomentTexts.h"
#include "batch/MovieHeaderDates.h"
#include "batch/TagDump.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace batch;

TEST(MomentTexts, TheOffsetOfAMomentIsRoundedToTheMinuteAsExiftoolRoundsIt) {
    const struct {
        const char* zone;
        QDate date; // at noon in the zone
        QString expected;
    } cases[] = {
        {"America/Los_Angeles", QDate(2021, 7, 1), "2021:07:01 12:00:00-07:00"},
        {"Asia/Kolkata", QDate(2021, 7, 1), "2021:07:01 12:00:00+05:30"},
        {"Pacific/Chatham", QDate(2021, 12, 1), "2021:12:01 12:00:00+13:45"},
        {"Europe/Amsterdam", QDate(1900, 6, 1), "1900:06:01 12:00:00+00:20"}, // +00:19:32
    };
    for (const auto& c : cases) {
        TestEnvironment env(c.zone);
        EXPECT_EQ(moments::exiftoolText(QDateTime(c.date, QTime(12, 0))), c.expected) << c.zone;
    }
    EXPECT_EQ(moments::exiftoolText(QDateTime::fromSecsSinceEpoch(86400, Qt::UTC)),
              "1970:01:02 00:00:00+00:00");
    const std::optional<QDateTime> tokyo = moments::atOffset({2021, 6, 15, 6, 0, 0}, 9 * 3600);
    ASSERT_TRUE(tokyo);
    EXPECT_EQ(moments::exiftoolText(*tokyo), "2021:06:15 06:00:00+09:00");
    EXPECT_EQ(tokyo->toSecsSinceEpoch(), 1623704400);
    EXPECT_FALSE(moments::atOffset({2021, 2, 29, 6, 0, 0}, 0));
}

// The offset a file states for the date that the tag reader takes for a tag: the value's own, else for
// an EXIF date its offset tag in the EXIF group; an offset tag elsewhere, or one that is no offset,
// states none.
TEST(MomentTexts, TheOffsetAFileStatesForATagsDate) {
    const QString exif = QStringLiteral("---- EXIF ----\nDateTimeOriginal: 2021:06:15 06:00:00\n"
                                        "CreateDate: 2021:06:15 07:00:00\nModifyDate: 2021:06:15 08:00:00\n"
                                        "OffsetTimeOriginal: +09:00\nOffsetTime: -05:30\n");
    const struct {
        const char* name;
        QString dump;
        const char* tag;
        std::optional<int> expected;
    } cases[] = {
        {"an EXIF date with its offset tag", exif, "DateTimeOriginal", 9 * 3600},
        {"letter case ignored", exif, "datetimeoriginal", 9 * 3600},
        {"the modify date's own offset tag", exif, "ModifyDate", -(5 * 3600 + 1800)},
        {"an EXIF date without one", exif, "CreateDate", std::nullopt},
        {"the value's own offset", "---- XMP ----\nDateCreated: 2021:06:15 06:00:00-05:00\n", "DateCreated",
         -5 * 3600},
        {"with sub-seconds", "---- Composite ----\nSubSecCreateDate: 2021:06:15 06:00:00.12+01:00\n",
         "SubSecCreateDate", 3600},
        {"UTC's Z", "---- XMP ----\nMetadataDate: 2021:06:15 06:00:00Z\n", "MetadataDate", 0},
        {"the value's own before the offset tag", exif + "---- XMP ----\n", "DateTimeOriginal", 9 * 3600},
        {"an offset tag of another group",
         "---- XMP ----\nDateTimeOriginal: 2021:06:15 06:00:00\n---- EXIF ----\nOffsetTimeOriginal: +09:00\n",
         "DateTimeOriginal", std::nullopt},
        {"an offset tag that holds no offset",
         "---- EXIF ----\nCreateDate: 2021:06:15 06:00:00\nOffsetTimeDigitized:    :  \n", "CreateDate",
         std::nullopt},
        {"an offset beyond 14 hours", "---- XMP ----\nDateCreated: 2021:06:15 06:00:00+15:00\n",
         "DateCreated", std::nullopt},
        {"a date without a time", "---- IPTC ----\nDateCreated: 2021:06:15\n", "DateCreated", std::nullopt},
        {"no such tag", exif, "MetadataDate", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tagdump::statedOffsetOf(tagdump::splitLines(c.dump), QString::fromUtf8(c.tag)), c.expected)
            << c.name;
}

// A movie's header holds the clock texts from 1970-01-01 00:00:01 to 2040-02-06 06:28:15 (as UTC's),
// whatever the moment's offset; out of them, the date arguments leave the header alone.
TEST(MomentTexts, WhatAMoviesHeaderHolds) {
    const auto at = [](int year, int month, int day, QTime time, int offset = 3600) {
        return QDateTime(QDate(year, month, day), time, Qt::OffsetFromUTC, offset);
    };
    EXPECT_FALSE(movieheader::holds(at(1969, 12, 31, QTime(23, 59, 59))));
    EXPECT_FALSE(movieheader::holds(at(1970, 1, 1, QTime(0, 0, 0), 0))); // reads as no date
    EXPECT_TRUE(movieheader::holds(at(1970, 1, 1, QTime(0, 0, 1), 3600)));
    EXPECT_TRUE(movieheader::holds(at(2040, 2, 6, QTime(6, 28, 15), -8 * 3600)));
    EXPECT_FALSE(movieheader::holds(at(2040, 2, 6, QTime(6, 28, 16))));
    EXPECT_EQ(movieheader::rangeText(), "1970:01:01 00:00:01 to 2040:02:06 06:28:15");

    EXPECT_TRUE(movieheader::holdsShifted("2040:01:01 00:00:00", 36 * 86400));
    EXPECT_FALSE(movieheader::holdsShifted("2040:01:01 00:00:00", 37 * 86400));
    EXPECT_FALSE(movieheader::holdsShifted("1970:01:02 00:00:00", -86400));
    EXPECT_TRUE(movieheader::holdsShifted("0000:00:00 00:00:00", -86400)); // ExifTool shifts no zero date

    EXPECT_EQ(movieheader::withoutHeaderDates(
                  {"-datetimeoriginal+=::01 00:00:00", "-createdate+=::01 00:00:00",
                   "-modifydate+=::01 00:00:00", "-ContentCreateDate+=::01 00:00:00",
                   "-TrackCreateDate+=::01 00:00:00", "-MediaModifyDate+=::01 00:00:00"}),
              QStringList({"-datetimeoriginal+=::01 00:00:00", "-XMP:createdate+=::01 00:00:00",
                           "-XMP:modifydate+=::01 00:00:00", "-ContentCreateDate+=::01 00:00:00"}));
}
