// Where a fixed shift takes a date, reckoned as ExifTool shifts it, at the edges of the years 1 to 9999.
#include "batch/ShiftYears.h"
#include "batch/DateArguments.h"

#include <gtest/gtest.h>

using namespace batch::shiftyears;

namespace {

std::string shown(const std::optional<QString>& date) {
    return date ? date->toStdString() : std::string("(inside)");
}

} // namespace

// A date and time moves by the whole shift, a date alone by its days only, and a value that ExifTool
// does not shift (a time alone, a zero date, the year 0) is no date outside the years.
TEST(ShiftYears, TheShiftedDateIsOutsideTheYearsExactlyPastTheirEdges) {
    struct Case {
        const char* value;
        qint64 days;
        qint64 seconds;
        const char* outside; // nullptr: inside
    };
    const Case cases[] = {
        {"9999:12:31 23:59:58", 0, 1, nullptr},
        {"9999:12:31 23:59:59", 0, 1, "10000:01:01 00:00:00"},
        {"0001:01:01 00:00:01", 0, -1, nullptr},
        {"0001:01:01 00:00:00", 0, -1, "0000:12:31 23:59:59"},
        {"9999:12:30 12:00:00", 1, 43199, nullptr},
        {"9999:12:30 12:00:00", 1, 43200, "10000:01:01 00:00:00"},
        {"0001:03:01 10:00:00", -59, -36000, nullptr},
        {"0001:03:01 10:00:00", -59, -36001, "0000:12:31 23:59:59"},
        {"9999:12:31 23:59:59.99+02:00", 0, 1, "10000:01:01 00:00:00"},
        {"9999-12-31T23:30:00+02:00", 0, 3600, "10000:01:01 00:30:00"},
        {"9999:12:31 23:59", 0, 60, "10000:01:01 00:00:00"},
        {"9999:12:31", 0, 86399, nullptr},
        {"9999:12:31", 1, 0, "10000:01:01"},
        {"0001:01:01", -1, 0, "0000:12:31"},
        {"0020:01:01 00:00:00", -9999, 0, "-0008:08:16 00:00:00"},
        {"23:59:59", 0, 1, nullptr},
        {"0000:00:00 00:00:00", 0, -1, nullptr},
        {"0000:01:01 00:00:00", -1, 0, nullptr},
        {"no date", 1, 0, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(shiftedOutsideYears(QString::fromLatin1(c.value), c.days, c.seconds)),
                  c.outside ? std::string(c.outside) : std::string("(inside)"))
            << c.value << " by " << c.days << " days " << c.seconds << " s";
}

// The tags that a run's shift arguments move, with the direction of the shift: the IPTC pair's
// copies carry their sign in their text, the time of day moves by the time alone.
TEST(ShiftYears, TheShiftArgumentsNameTheTagsTheyMoveWithTheirShift) {
    const QStringList arguments = batch::shiftDateArguments(QStringLiteral("::01 02:00:00"), -1, true, false);
    QStringList found;
    for (const ShiftedTag& tag : shiftedTagsOf(arguments))
        found << QStringLiteral("%1:%2 %3 %4").arg(tag.group, tag.name).arg(tag.days).arg(tag.seconds);
    EXPECT_EQ(found,
              QStringList({":datetimeoriginal -1 -7200", ":createdate -1 -7200", "XMP:timecreated 0 -7200",
                           "MakerNotes:timecreated 0 -7200", "XMP:datecreated -1 -7200",
                           "IPTC:DateCreated -1 -7200", "IPTC:TimeCreated 0 -7200",
                           "Composite:DateTimeCreated -1 -7200", ":modifydate -1 -7200"}));
    EXPECT_EQ(readArgumentsOf(shiftedTagsOf(arguments)),
              QStringList({"-datetimeoriginal", "-createdate", "-XMP:timecreated", "-MakerNotes:timecreated",
                           "-XMP:datecreated", "-IPTC:DateCreated", "-IPTC:TimeCreated",
                           "-Composite:DateTimeCreated", "-modifydate"}));
}

// A movie header's dates are left alone by a shift that would carry them out of the years the header
// holds, so they count for nothing here; the movie's other dates count as any file's.
TEST(ShiftYears, AMoviesHeaderDatesDoNotCountItsOtherDatesDo) {
    const QList<ShiftedTag> tags{{{}, QStringLiteral("CreateDate"), 0, 0},
                                 {{}, QStringLiteral("TrackCreateDate"), 0, 0},
                                 {{}, QStringLiteral("ContentCreateDate"), 0, 0}};
    const QList<ShiftedTag> moved{{{}, QStringLiteral("CreateDate"), 9999, 0},
                                  {{}, QStringLiteral("TrackCreateDate"), 9999, 0},
                                  {{}, QStringLiteral("ContentCreateDate"), 9999, 0}};
    QJsonObject header{{"QuickTime:CreateDate", "9990:01:01 00:00:00"},
                       {"QuickTime:Track1:TrackCreateDate", "9990:01:01 00:00:00"}};
    EXPECT_FALSE(firstDateOutsideYears(header, moved));
    header.insert("QuickTime:ItemList:ContentCreateDate", "9990:01:01 00:00:00+01:00");
    const auto outside = firstDateOutsideYears(header, moved);
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->tag, "ItemList:ContentCreateDate");
    EXPECT_EQ(outside->shifted, "10017:05:18 00:00:00");
    EXPECT_FALSE(firstDateOutsideYears(header, tags));
}
