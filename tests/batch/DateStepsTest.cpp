// A run's date work without a window: each date source from the check to the file's arguments.
#include "batch/DateSteps.h"
#include "batch/WriteListedFile.h"
#include "platform/Shell.h"
#include "support/MediaFixtures.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace batch;

namespace {

// GoogleTest builds a new fixture for each test, so form and steps start fresh. Within one test
// steps keeps its state from the check to the last file.
class DateStepsTest : public ::testing::Test {
  protected:
    // The date arguments of each file after the check phase passed.
    QStringList runOver(const QStringList& entries, const TagReader& readTag = {}) {
        // The check runs once, before the first file; then each file goes through takeFileDate and
        // addArguments in that order. A file without a date yields an empty string, so results
        // stay in line with the entries.
        QString messages;
        steps.check(form, messages);
        EXPECT_EQ(messages, "");
        QStringList dates;
        for (const QString& entry : entries) {
            // New for each file, so arguments of one file cannot turn up in the next one's result.
            FileArguments file;
            steps.takeFileDate(form, entry, readTag, file);
            steps.addArguments(form, false, file);
            dates << file.dateArgs.join(u' ');
        }
        return dates;
    }

    QString make(const QString& name, const QByteArray& content = "x") {
        const QString path = folder + u'/' + name;
        EXPECT_TRUE(media_fixtures::writeFile(path, content));
        return path;
    }

    // Must be declared before folder, whose initializer calls it. The expected offsets are this
    // zone's: +01:00 in winter, +02:00 in summer.
    TestEnvironment env{"Europe/Amsterdam"};
    QString folder = env.folder(QStringLiteral("files"));
    BatchForm form;
    DateSteps steps;
};

} // namespace

TEST_F(DateStepsTest, FileSystemDates) {
    const QString path = make("a.jpg");
    platform::Shell touch;
    // The time is read as local time; 12 May is summer time, hence the +02:00 expected below.
    touch.execute(QStringLiteral("touch"),
                  {QStringLiteral("-m"), QStringLiteral("-d"), QStringLiteral("2023-05-12 14:30:22"), path});
    ASSERT_EQ(touch.errorCode(), 0);
    form.useDate = DateSourceChoice::ModifyTime;
    form.CheckBoxCreateDate = true;
    QString messages;
    steps.check(form, messages);
    FileArguments file;
    EXPECT_TRUE(steps.takeFileDate(form, path, {}, file));
    steps.addArguments(form, true, file);
    // An assertion that stops the test, because index 10 is read next. With the flag and
    // CheckBoxCreateDate both off, as in runOver below, a date gives only two arguments.
    ASSERT_EQ(file.dateArgs.size(), 11);
    EXPECT_EQ(file.dateArgs[0], "-datetimeoriginal=2023:05:12 14:30:22+02:00");
    EXPECT_EQ(file.dateArgs[2], "-timecreated=2023:05:12 14:30:22+02:00");
    EXPECT_EQ(file.dateArgs[10], "-MediaModifyDate=2023:05:12 14:30:22+02:00");
    EXPECT_TRUE(file.burstArgs.isEmpty());

    // The birth time, where the file system keeps one.
    platform::Shell stat;
    // Prints the birth time as seconds since 1970, or 0 when it is unknown. Text that is no number
    // also turns into 0, so both end in the branch that expects no date.
    stat.execute(QStringLiteral("stat"), {QStringLiteral("-c"), QStringLiteral("%W"), path});
    const qint64 born = stat.result().trimmed().toLongLong();
    form.useDate = DateSourceChoice::BirthTime;
    form.CheckBoxCreateDate = false;
    const QStringList dates = runOver({path});
    if (born <= 0)
        EXPECT_EQ(dates, QStringList{""});
    else {
        const QDateTime birth = QDateTime::fromSecsSinceEpoch(born);
        const QString offset = birth.offsetFromUtc() == 3600 ? "+01:00" : "+02:00"; // Amsterdam's
        EXPECT_EQ(dates, QStringList{"-datetimeoriginal=" + birth.toString("yyyy:MM:dd HH:mm:ss") + offset +
                                     " -OffsetTimeOriginal=" + offset});
    }
}

TEST_F(DateStepsTest, AFileWhoseFoldersGiveNoDateGetsNone) {
    form.useDate = DateSourceChoice::FolderNames;
    form.EditFilenamePattern = QStringLiteral(" %Y%m%d ");
    form.EditHour = QStringLiteral("9");
    // The third file follows a dated one and still gets nothing, so a date is not carried over. 30
    // February is no date either. The folder gives only the day, so the hour 9 from the form makes
    // it 09:00:00, and the spaces around the pattern do no harm.
    EXPECT_EQ(
        runOver({"/plain/first.jpg", "/2023-07-31/second.jpg", "/plain/third.jpg", "/2023-02-30/x.jpg",
                 "/plain/fifth.jpg", "/2023-08-01/sixth.jpg"}),
        QStringList({"", "-datetimeoriginal=2023:07:31 09:00:00+02:00 -OffsetTimeOriginal=+02:00", "", "", "",
                     "-datetimeoriginal=2023:08:01 09:00:00+02:00 -OffsetTimeOriginal=+02:00"}));
}

TEST_F(DateStepsTest, TagDatesAreCheckedBeforeUse) {
    form.useDate = DateSourceChoice::Tag;
    form.EditEXIFdate = QStringLiteral("CreateDate");
    // One value per file, in order. The fourth has a surplus ":05" that is dropped, so it gives
    // the same date as the second.
    const QStringList values{
        "0", "2021:03:04 05:06:07", "0", "2021:03:04 05:06:07:05", "0000:00:00 00:00:00", "Ann O'Neil", "0"};
    // The reader hands out values by call, not by file. This works only while each file asks once:
    // a second call would shift the values of the files after it, and the count of seven below
    // would fail.
    qsizetype next = 0;
    QStringList asked;
    const TagReader reader = [&](const QString& tag) {
        asked << tag;
        return TagReading{values.value(next++)};
    };
    // A file without the tag ("0") gets no date, as one whose tag holds no date.
    EXPECT_EQ(
        runOver({"a", "b", "c", "d", "e", "f", "g"}, reader),
        QStringList({"", "-datetimeoriginal=2021:03:04 05:06:07+01:00 -OffsetTimeOriginal=+01:00", "",
                     "-datetimeoriginal=2021:03:04 05:06:07+01:00 -OffsetTimeOriginal=+01:00", "", "", ""}));
    EXPECT_EQ(asked, QStringList(7, "CreateDate"));

    QString messages;
    form.EditEXIFdate = QStringLiteral("Date");
    steps.check(form, messages);
    EXPECT_EQ(messages, "Incorrect EXIF date field for Date/Time.\r");
}

// The two side-cars are named differently, IMG_1.json without the picture's extension and
// IMG_2.JPG.json with it, and both are found. The timestamp 86400 is one day after the start of
// 1970 in UTC, while 0 counts as no date. The altitude 9999 is left out, so the position text ends
// after its second comma.
TEST_F(DateStepsTest, SidecarGivesEachFileItsOwnCaptionDateAndPosition) {
    form.useDate = DateSourceChoice::JsonSidecar;
    const QString first = make("IMG_1.JPG");
    make("IMG_1.json", R"({"description":" Beach ","photoTakenTime":{"timestamp":86400},
                           "geoData":{"latitude":-33.8688,"longitude":151.2,"altitude":9999}})");
    const QString second = make("IMG_2.JPG");
    make("IMG_2.JPG.json", R"({"photoTakenTime":{"timestamp":0}})");
    QString messages;
    steps.check(form, messages);

    FileArguments one;
    EXPECT_TRUE(steps.takeFileDate(form, first, {}, one));
    steps.addArguments(form, false, one);
    // Records date and moment under the file's index; the fileDate calls below look them up by
    // that same index.
    steps.noteWritten(0, one.dateArgs, one.dateMoment);
    EXPECT_EQ(one.sidecarCaptionArgs.value(0), "-caption-abstract=Beach");
    // UTC's clock, which says so to the tags that hold an offset.
    EXPECT_EQ(one.dateArgs,
              QStringList({"-datetimeoriginal=1970:01:02 00:00:00+00:00", "-OffsetTimeOriginal=+00:00"}));
    ASSERT_TRUE(one.sidecarPosition);
    EXPECT_EQ(one.sidecarPosition->gpsCoordinates, "-33.868800, 151.200000, ");

    FileArguments two;
    // True does not mean that a date was found: this file gets no caption, date or position.
    EXPECT_TRUE(steps.takeFileDate(form, second, {}, two));
    steps.addArguments(form, false, two);
    steps.noteWritten(1, two.dateArgs, two.dateMoment);
    EXPECT_TRUE(two.sidecarCaptionArgs.isEmpty());
    EXPECT_TRUE(two.dateArgs.isEmpty());
    EXPECT_FALSE(two.sidecarPosition); // the run's position groups stay

    // Only the file written with its side-car's date gets its moment as its file date.
    const QStringList shown{"0", "1970", "01", "02", "00", "00", "00", "0"};
    // Both files show the same clock time. The first returns its recorded moment, 86400; the
    // second has none, so the shown time is read in Amsterdam, one hour ahead of UTC, which gives
    // 82800.
    EXPECT_EQ(steps.fileDate(0, shown, "DateTimeOriginal", 0)->toSecsSinceEpoch(), 86400);
    EXPECT_EQ(steps.fileDate(1, shown, "DateTimeOriginal", 0)->toSecsSinceEpoch(),
              86400 - 3600); // Amsterdam's clock

    // With a removal chosen only the side-car's position reaches the command.
    BatchForm removal;
    removal.removeData = RemovalChoice::AllRemovable;
    RunArguments run;
    run.metaArgs = {QStringLiteral("-all=")};
    // Differs from the side-car's latitude, so it would show in the command if the run's position
    // were used instead.
    run.position.xmpGpsArgs = {QStringLiteral("-XMP:GPSLatitude=1.000000N")};
    platform::Shell shell;
    IptcStorageReader iptcStorage(QStringLiteral("/usr/bin/exiftool"), shell); // never asked: no text
    const QStringList command = writeArgumentsFor("/p/IMG_1.JPG", removal, run, one, false, iptcStorage);
    // The comparison includes the order: -all= must precede the new position, as ExifTool applies
    // assignments in turn. The southern latitude loses its minus where a letter S carries the
    // direction, but keeps it in the Keys text.
    EXPECT_EQ(command, QStringList({"-m", "-q", "-q", "-wm", "wcg", "-all=", "-XMP:GPSLatitude=33.868800S",
                                    "-XMP:GPSLongitude=151.200000E", "-EXIF:GPSLatitude=33.868800",
                                    "-EXIF:GPSLatituderef=S", "-EXIF:GPSLongitude=151.200000",
                                    "-EXIF:GPSLongituderef=E",
                                    "-Keys:GPSCoordinates=-33.868800, 151.200000, ", "/p/IMG_1.JPG"}));
}

TEST_F(DateStepsTest, OnlyAFixedShiftBuiltByTheRunCounts) {
    form.isStatic = 1;
    form.EditHour1 = QStringLiteral("-1");
    QString messages;
    steps.check(form, messages);
    EXPECT_EQ(steps.fixedShift(), -3600);

    DateSteps none;
    BatchForm zero;
    // The check must work out the shift anew from the fields: 0 hours give no shift, whatever
    // number stands here.
    zero.isStatic = 9000; // a shift left behind by an earlier run
    zero.EditHour1 = QStringLiteral("0");
    none.check(zero, messages);
    EXPECT_FALSE(none.fixedShift());

    // The index is the file's place in the list. Only index 3 is noted, so index 2 has no shifted
    // tags, and the one shifted tag also brings in its sub-second counterpart.
    steps.noteWritten(3, {"-datetimeoriginal-=::00 01:00:00"}, std::nullopt);
    EXPECT_EQ(steps.shiftedTags(3), QStringList({"datetimeoriginal", "subsecdatetimeoriginal"}));
    EXPECT_TRUE(steps.shiftedTags(2).isEmpty());
}

// A negative isStatic must select the shift just as 1 does, which the message without a prefix
// proves. The old -93600 seconds, 26 hours back, do not survive the second check: -45 minutes give
// -2700.
TEST_F(DateStepsTest, ABackwardShiftLeftByAnEarlierRunIsStillAFixedShift) {
    form.isStatic = -93600; // the window has not worked out its date mode since
    form.EditMinute1 = QStringLiteral("75");
    QString messages;
    steps.check(form, messages);
    EXPECT_EQ(messages, "Incorrect number of minutes : 75 (+/-00...+/-59)\r"); // no " Interval: "

    form.EditMinute1 = QStringLiteral("-45");
    messages.clear();
    steps.check(form, messages);
    EXPECT_EQ(steps.fixedShift(), -2700);
}
