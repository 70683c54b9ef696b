/*
 * Checks how a tag listing from ExifTool becomes the number and date that the program works with.
 * The TagDump tests feed literal listings through splitLines into readItems and dateTagOf, while
 * the TagReader tests write tags into small JPEGs and read them back through App::readEXIF. An
 * empty tag name makes the search follow the ordered lists of number and date tags; a given name
 * looks up that one tag. Each readEXIF call leaves the listing it worked on in app.exifData. The
 * TagReader tests need ExifTool at /usr/bin/exiftool, and app.pathToExiftool must be set before a
 * photo is made.
 */
#include "app/App.h"
#include "batch/TagDump.h"
#include "platform/Shell.h"
#include "support/FakeTools.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Each entry is a figure, a hyphen and a tag name, and the search tries the entries in list order.
// An entry with nothing after the hyphen names no tag. DateTimeOriginal therefore beats
// CreateDate, and FileModifyDate is the last resort.
const QStringList kDates{QStringLiteral("0-DateTimeOriginal"),
                         QStringLiteral("1-CreateDate"),
                         QStringLiteral("7-"),
                         QStringLiteral("3-GPSDateTime"),
                         QStringLiteral("4-SubSecDateTimeOriginal"),
                         QStringLiteral("5-ModifyDate"),
                         QStringLiteral("6-FileModifyDate"),
                         QStringLiteral("7-")};
// SequenceNumber stands before ImageNumber, so it supplies the number when a listing has both; the
// remaining entries name no tag.
const QStringList kNumbers{QStringLiteral("0-SequenceNumber"),
                           QStringLiteral("1-ImageNumber"),
                           QStringLiteral("8-"),
                           QStringLiteral("8-"),
                           QStringLiteral("8-"),
                           QStringLiteral("8-"),
                           QStringLiteral("8-"),
                           QStringLiteral("8-")};

// An empty list and items({""}) differ: the first has no item, the second has one empty item. The
// tests below rely on this difference.
QStringList items(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// Goes through splitLines so that the literal listings reach readItems without line ends, which
// may then be written as "\n" or "\r\n" in a case.
QStringList lines(const char* dump) {
    return tagdump::splitLines(QString::fromUtf8(dump));
}

} // namespace

// A "\r\n" pair counts as one line end, but "\r\r" as two, which leaves an empty line between
// them. A line end at the very end adds a last empty line, and a null string still gives one empty
// line, not an empty list.
TEST(TagDump, LinesLoseEveryKindOfLineEnd) {
    EXPECT_EQ(tagdump::splitLines(QStringLiteral("a: 1\r\nb: 2\r\n")), items({"a: 1", "b: 2", ""}));
    EXPECT_EQ(tagdump::splitLines(QStringLiteral("a: 1\nb: 2")), items({"a: 1", "b: 2"}));
    EXPECT_EQ(tagdump::splitLines(QStringLiteral("a: 1\rb: 2\r\rc")), items({"a: 1", "b: 2", "", "c"}));
    EXPECT_EQ(tagdump::splitLines(QString()), items({""}));
}

// With an empty tag name readItems returns eight items: number, year, month, day, hour, minute,
// second and a closing "0". Without a usable date tag the list is empty, even if a number was
// found.
TEST(TagDump, SearchOrderMode) {
    struct Case {
        const char* name;
        const char* dump;
        // The figure after the hyphen is the least width of the number: with "0-3" a 5 becomes
        // "005" and 12345 stays as it is. Widths above six count as six, so "0-9" gives "000000"
        // when no number is found.
        QString digits;
        QStringList expected;
    };
    // Missing parts are filled in: a date alone gets 12:00:00, and a year alone also gets month 01
    // and day 01. A "+" zone is cut off, but a "-" zone stays: "12:34:56-05:00" is split at its
    // colons and gives the second "56-05". A year 0000 or a blank value is no date and the next
    // place is tried, whereas a month or day 00 after a real year is kept. Two failures differ: no
    // date tag gives an empty list, a date value with surplus words gives the number followed by
    // zeros.
    const Case cases[] = {
        {"number and date",
         "---- EXIF ----\r\nSequenceNumber: 5\r\nDateTimeOriginal: 2021:05:04 12:34:56\r\n",
         QStringLiteral("0-3"), items({"005", "2021", "05", "04", "12", "34", "56", "0"})},
        {"positive zone cut", "FileModifyDate: 2021:05:04 12:34:56+02:00", QStringLiteral("0-3"),
         items({"000", "2021", "05", "04", "12", "34", "56", "0"})},
        {"negative zone stays", "FileModifyDate: 2021:05:04 12:34:56-05:00", QStringLiteral("0-3"),
         items({"000", "2021", "05", "04", "12", "34", "56-05", "0"})},
        {"sub-seconds stay", "ModifyDate: 2021:05:04 12:34:56.78+02:00", QStringLiteral("0-4"),
         items({"0000", "2021", "05", "04", "12", "34", "56.78", "0"})},
        {"date only", "CreateDate: 2021:05:04", QStringLiteral("0-3"),
         items({"000", "2021", "05", "04", "12", "00", "00", "0"})},
        {"year only", "CreateDate: 2021", QStringLiteral("0-3"),
         items({"000", "2021", "01", "01", "12", "00", "00", "0"})},
        {"long number unchanged", "ImageNumber: 12345\nCreateDate: 2021", QStringLiteral("0-3"),
         items({"12345", "2021", "01", "01", "12", "00", "00", "0"})},
        {"short number padded", "ImageNumber: 7\nCreateDate: 2021", QStringLiteral("0-6"),
         items({"000007", "2021", "01", "01", "12", "00", "00", "0"})},
        {"width above six", "CreateDate: 2021", QStringLiteral("0-9"),
         items({"000000", "2021", "01", "01", "12", "00", "00", "0"})},
        {"number first by place, not by line", "ImageNumber: 2\nSequenceNumber: 1\nCreateDate: 2021",
         QStringLiteral("0-3"), items({"001", "2021", "01", "01", "12", "00", "00", "0"})},
        {"later line of the same tag wins",
         "---- EXIF ----\nDateTimeOriginal: 2001:01:01 01:01:01\n---- XMP ----\nDateTimeOriginal: 2002:02:02 "
         "02:02:02",
         QStringLiteral("0-3"), items({"000", "2002", "02", "02", "02", "02", "02", "0"})},
        {"date place order beats line order",
         "FileModifyDate: 2001:01:01 01:01:01\nCreateDate: 2002:02:02 02:02:02", QStringLiteral("0-3"),
         items({"000", "2002", "02", "02", "02", "02", "02", "0"})},
        {"number without date is lost", "SequenceNumber: 5\n", QStringLiteral("0-3"), {}},
        {"no date shape accepted", "CreateDate: 2021:05:04 12:34:56 extra words", QStringLiteral("0-3"),
         items({"000", "0", "0", "0", "0", "0", "0", "0"})},
        {"short date lines are passed over",
         "DateTimeOriginal: 2021:05 12:34:56\nCreateDate: 2021:05:04 12\nModifyDate: 2003:03:03 03:03:03",
         QStringLiteral("0-3"), items({"000", "2003", "03", "03", "03", "03", "03", "0"})},
        {"number line without value word", "SequenceNumber:\nImageNumber: 9\nCreateDate: 2021",
         QStringLiteral("0-3"), items({"009", "2021", "01", "01", "12", "00", "00", "0"})},
        {"case of the tag ignored", "datetimeoriginal: 2021:05:04 12:34:56", QStringLiteral("0-3"),
         items({"000", "2021", "05", "04", "12", "34", "56", "0"})},
        {"prefix of a longer tag does not match",
         "CreateDateX: 2021:05:04 12:34:56",
         QStringLiteral("0-3"),
         {}},
        {"empty answer", "", QStringLiteral("0-3"), {}},
        {"a zero date is no date: the next place gives it",
         "DateTimeOriginal: 0000:00:00 00:00:00\nCreateDate: 2002:02:02 02:02:02", QStringLiteral("0-3"),
         items({"000", "2002", "02", "02", "02", "02", "02", "0"})},
        {"a date before 1970 is a date",
         "DateTimeOriginal: 1965:07:14 10:00:00\nCreateDate: 2003:01:02 03:04:05", QStringLiteral("0-3"),
         items({"000", "1965", "07", "14", "10", "00", "00", "0"})},
        {"a year 0000 is no date", "DateTimeOriginal: 0000:07:14 10:00:00\nModifyDate: 2003:01:02 03:04:05",
         QStringLiteral("0-3"), items({"000", "2003", "01", "02", "03", "04", "05", "0"})},
        {"a date that knows only its year is a date",
         "DateTimeOriginal: 1998:00:00 00:00:00\nModifyDate: 2003:01:02 03:04:05", QStringLiteral("0-3"),
         items({"000", "1998", "00", "00", "00", "00", "00", "0"})},
        {"a month 00 is a date", "DateTimeOriginal: 1965:00:14 10:00:00\nModifyDate: 2003:01:02 03:04:05",
         QStringLiteral("0-3"), items({"000", "1965", "00", "14", "10", "00", "00", "0"})},
        {"a day 00 is a date", "DateTimeOriginal: 1965:07:00\nModifyDate: 2003:01:02 03:04:05",
         QStringLiteral("0-3"), items({"000", "1965", "07", "00", "12", "00", "00", "0"})},
        {"a blank date is no date: the next place gives it",
         "DateTimeOriginal:     :  :     :  :\nModifyDate: 2003:01:02 03:04:05", QStringLiteral("0-3"),
         items({"000", "2003", "01", "02", "03", "04", "05", "0"})},
        {"blank and empty dates alone are no date tags at all",
         "SequenceNumber: 5\nDateTimeOriginal:     :  :     :  :  \nCreateDate:     :  :\nModifyDate: ",
         QStringLiteral("0-3"),
         {}},
        {"midnight of the first day of year 1 is a date",
         "DateTimeOriginal: 0001:01:01 00:00:00\nModifyDate: 2003:01:02 03:04:05", QStringLiteral("0-3"),
         items({"000", "0001", "01", "01", "00", "00", "00", "0"})},
        {"a later zero line of the same tag leaves the date of the earlier one",
         "---- EXIF ----\nCreateDate: 2001:01:01 01:01:01\n---- QuickTime ----\nCreateDate: 0000:00:00 "
         "00:00:00",
         QStringLiteral("0-3"), items({"000", "2001", "01", "01", "01", "01", "01", "0"})},
        {"only zero dates are no date tags at all",
         "SequenceNumber: 5\nCreateDate: 0000:00:00 00:00:00\nModifyDate: 0000:00:00 00:00:00",
         QStringLiteral("0-3"),
         {}},
    };
    // The name is printed with a failure, since the loop goes on after one and the line number
    // would be the same for every case.
    for (const Case& c : cases)
        EXPECT_EQ(tagdump::readItems(lines(c.dump), QString(), kNumbers, kDates, c.digits), c.expected)
            << c.name;
}

// dateTagOf has to choose by the same rules as readItems, otherwise the tag it names would not be
// the one whose date is used.
TEST(TagDump, TheDateTagIsTheOneWhoseDateTheSearchTakes) {
    // CreateDate and ModifyDate are present but hold zeros, so the search passes both and ends at
    // FileModifyDate, although that has the later place.
    const QStringList movie = lines("CreateDate: 0000:00:00 00:00:00\nModifyDate: 0000:00:00 00:00:00\n"
                                    "FileModifyDate: 2021:05:04 12:34:56+02:00");
    EXPECT_EQ(tagdump::dateTagOf(movie, kDates), "FileModifyDate");
    // A zero date as the only one gives an empty name, just as readItems gives an empty list for
    // it.
    EXPECT_EQ(tagdump::dateTagOf(lines("DateTimeOriginal: 0000:00:00 00:00:00"), kDates), "");
    EXPECT_EQ(
        tagdump::dateTagOf(lines("CreateDate: 1965:07:01 10:00:00\nModifyDate: 2003:01:02 03:04:05"), kDates),
        "CreateDate");
    // A year alone is enough to make CreateDate win; the fuller date of ModifyDate does not count
    // against it.
    EXPECT_EQ(tagdump::dateTagOf(lines("CreateDate: 2021\nModifyDate: 2022:01:01 00:00:00"), kDates),
              "CreateDate");
    EXPECT_EQ(
        tagdump::dateTagOf(lines("CreateDate: 1998:00:00 00:00:00\nModifyDate: 2022:01:01 00:00:00"), kDates),
        "CreateDate");
    EXPECT_EQ(tagdump::dateTagOf(lines("CreateDate:     :  :     :  :\nFileModifyDate: 2022:01:01 00:00:00"),
                                 kDates),
              "FileModifyDate");
}

// With a tag name readItems gives the whole date as one text in the first item and "0" in the
// seven others. A tag that is missing or has no usable value gives "0" there too, so the result is
// never empty in these cases.
TEST(TagDump, NamedTagMode) {
    struct Case {
        const char* name;
        const char* dump;
        QString tag;
        QString expected;
    };
    // In this mode the first of two lines with the same tag wins, the opposite of the search by
    // lists, where the later line does.
    const char* twoGroups = "DateTimeOriginal: 2001:01:01 01:01:01\nDateTimeOriginal: 2002:02:02 02:02:02";
    // Only the first three fields of the time are kept and a "+" is not cut here, so
    // "12:34:56+02:00" becomes "12:34:56+02". A fourth word on the line makes the time fall back
    // to 12:00:00. A year alone, which the search by lists accepts, is passed over here.
    const Case cases[] = {
        {"any case", "DateTimeOriginal: 2021:05:04 12:34:56", QStringLiteral("datetimeoriginal"),
         QStringLiteral("2021:05:04 12:34:56")},
        {"first line wins", twoGroups, QStringLiteral("DateTimeOriginal"),
         QStringLiteral("2001:01:01 01:01:01")},
        {"date only", "CreateDate: 2021:05:04", QStringLiteral("CreateDate"),
         QStringLiteral("2021:05:04 12:00:00")},
        {"zone field dropped", "CreateDate: 2021:05:04 12:34:56+02:00", QStringLiteral("CreateDate"),
         QStringLiteral("2021:05:04 12:34:56+02")},
        {"four words", "CreateDate: 2021:05:04 12:34:56 x", QStringLiteral("CreateDate"),
         QStringLiteral("2021:05:04 12:00:00")},
        {"blank before the name finds nothing", "CreateDate: 2021:05:04", QStringLiteral(" CreateDate"),
         QStringLiteral("0")},
        {"missing tag", "ModifyDate: 2021:05:04", QStringLiteral("CreateDate"), QStringLiteral("0")},
        {"line without a blank is passed over", "CreateDate:2021:05:04\nCreateDate: 2022:01:02",
         QStringLiteral("CreateDate"), QStringLiteral("2022:01:02 12:00:00")},
        {"short value is passed over", "CreateDate: 2021\nCreateDate: 2021:05:04 12",
         QStringLiteral("CreateDate"), QStringLiteral("0")},
    };
    for (const Case& c : cases) {
        const QStringList result =
            tagdump::readItems(lines(c.dump), c.tag, kNumbers, kDates, QStringLiteral("0-3"));
        // Has to stop the test on a wrong size, because result[0] below would otherwise reach into
        // an empty list.
        ASSERT_EQ(result.size(), 8) << c.name;
        EXPECT_EQ(result[0], c.expected) << c.name;
        EXPECT_EQ(result.mid(1), QStringList(7, QStringLiteral("0"))) << c.name;
    }
}

namespace {

// Runs the real ExifTool on files in the test's own folders, so these tests cover the call and its
// quoting as well as the reading of the answer.
class TagReader : public ::testing::Test {
  protected:
    void SetUp() override {
        // The path carries its own double quotes as part of the value; a test that sets another
        // tool has to keep that form.
        app.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
        app.setDates = kDates;
        app.setNumbers = kNumbers;
        app.setDigits = QStringLiteral("0-3");
    }

    // A small JPEG under a name that a command interpreter would mangle, with tags written into it.
    QString makePhoto(const QString& name, const QStringList& tagArguments) {
        const QString path = env.folder(QStringLiteral("photos")) + u'/' + name;
        // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(path, "JPEG"));
        platform::Shell shell;
        // Without -overwrite_original ExifTool would leave a backup copy beside the photo. The
        // path starts with the folder, so even a name that begins with "-" is not taken for an
        // option here.
        shell.execute(app.pathToExiftool,
                      QStringList{QStringLiteral("-overwrite_original")} + tagArguments + QStringList{path});
        EXPECT_EQ(shell.errorCode(), 0) << shell.result().toStdString();
        // The photo joins the list that readEXIF indexes, so the first one made in a test is file
        // 0.
        app.theFiles << path;
        return path;
    }

    // Declared before app, so it is built first and destroyed last, and app lives entirely within
    // the test environment.
    TestEnvironment env;
    App app;
};

} // namespace

TEST_F(TagReader, ReadsNumberAndDatesFromAFileWithAnAwkwardName) {
    // Both kinds of quotes, a blank, a command substitution and letters outside ASCII: if a
    // command interpreter ever expanded the name, "touch pwned" would leave a file behind.
    const QString name = QStringLiteral("O'Neil \"x\" $(touch pwned) Ærø ünï.jpg");
    makePhoto(name,
              {QStringLiteral("-DateTimeOriginal=2021:05:04 12:34:56"), QStringLiteral("-ImageNumber=7"),
               QStringLiteral("-FileModifyDate=2020:03:02 01:02:03")});

    // DateTimeOriginal comes before FileModifyDate in the list, so the 2020 date of the file
    // itself must not show up. The null shell shows that readEXIF can do without one from the
    // caller.
    EXPECT_EQ(app.readEXIF(nullptr, 0, QString()), items({"007", "2021", "05", "04", "12", "34", "56", "0"}));
    EXPECT_TRUE(app.exifData.contains(QStringLiteral("FileName: ") + name));
    for (const QString& line : app.exifData)
        EXPECT_FALSE(line.contains(u'\r') || line.contains(u'\n'));
    // The trace of an expanded name could lie beside the photo or in the working directory, so
    // both are looked at.
    EXPECT_FALSE(QDir(env.folder(QStringLiteral("photos"))).exists(QStringLiteral("pwned")));
    EXPECT_FALSE(QDir::current().exists(QStringLiteral("pwned")));

    EXPECT_EQ(app.readEXIF(nullptr, 0, QStringLiteral("datetimeoriginal"))[0],
              QStringLiteral("2021:05:04 12:34:56"));
    // CreateDate was not written into the photo, and a missing tag gives "0" even though other
    // dates are there.
    EXPECT_EQ(app.readEXIF(nullptr, 0, QStringLiteral("CreateDate"))[0], QStringLiteral("0"));

    // Only the file's own date (written in Europe/Amsterdam time, its "+01:00" cut off).
    app.setDates = {QStringLiteral("0-CreateDate"),
                    QStringLiteral("6-FileModifyDate"),
                    QStringLiteral("7-"),
                    QStringLiteral("7-"),
                    QStringLiteral("7-"),
                    QStringLiteral("7-"),
                    QStringLiteral("7-")};
    // Also shows that the settings are read anew at each call: the 7 that gave "007" before now
    // gives "00007".
    app.setDigits = QStringLiteral("0-5");
    EXPECT_EQ(app.readEXIF(nullptr, 0, QString()),
              items({"00007", "2020", "03", "02", "01", "02", "03", "0"}));
}

TEST_F(TagReader, MissingTagsAndAGivenShell) {
    makePhoto(QStringLiteral("-plain name.jpg"), {QStringLiteral("-ImageNumber=12")});
    // A relative entry that ExifTool would take for an option, were it passed on as it stands.
    QDir::setCurrent(env.folder(QStringLiteral("photos")));
    // Replaces the full path that makePhoto added; the bare name is found because the working
    // directory is now the photo's folder.
    app.theFiles[0] = QStringLiteral("-plain name.jpg");
    app.setDates = {QStringLiteral("0-DateTimeOriginal"),
                    QStringLiteral("1-CreateDate"),
                    QStringLiteral("7-"),
                    QStringLiteral("7-"),
                    QStringLiteral("7-"),
                    QStringLiteral("7-"),
                    QStringLiteral("7-")};
    platform::Shell shell;
    // An unusual value, set so that the check after the call can tell whether readEXIF left the
    // caller's time-out alone.
    shell.setTimeOut(20000);
    // ImageNumber present but no date tag: nothing usable.
    EXPECT_EQ(app.readEXIF(&shell, 0, QString()), QStringList());
    EXPECT_EQ(shell.timeOut(), 20000);
    // readEXIF has to hand the caller's shell back with its error output merged, or later commands
    // run on it would behave differently.
    EXPECT_TRUE(shell.mergesErrorOutput());
    // The listing is kept even when the result is empty.
    EXPECT_TRUE(app.exifData.contains(QStringLiteral("ImageNumber: 12")));

    app.theFiles << env.root() + QStringLiteral("/gone.jpg");
    // A file that does not exist gives the same eight zeros as a missing tag, since a tag name is
    // given.
    EXPECT_EQ(app.readEXIF(&shell, 1, QStringLiteral("DateTimeOriginal")),
              QStringList(8, QStringLiteral("0")));
    // The new listing replaces the one of the previous file; it is not added to it.
    EXPECT_FALSE(app.exifData.contains(QStringLiteral("ImageNumber: 12")));
    // The list holds two files, so index 2 is just past its end and must throw, not give an empty
    // result.
    EXPECT_THROW(app.readEXIF(&shell, 2, QString()), std::out_of_range);
}

// A warning on ExifTool's error output is no tag line; ExifTool's own error line there is one.
TEST_F(TagReader, OnlyExiftoolsErrorLinesOfTheErrorOutputJoinTheDump) {
    const QString tool = env.folder(QStringLiteral("tools")) + QStringLiteral("/exiftool");
    ASSERT_TRUE(fake_tools::writeScript(tool, fake_tools::warningThenExiftool()));
    // Set before makePhoto, which runs the same tool: the script therefore has to pass on writing
    // as well as reading.
    app.pathToExiftool = u'"' + tool + u'"';
    makePhoto(QStringLiteral("photo.jpg"), {QStringLiteral("-DateTimeOriginal=2021:05:04 12:34:56")});

    EXPECT_EQ(app.readEXIF(nullptr, 0, QString()), items({"000", "2021", "05", "04", "12", "34", "56", "0"}));
    EXPECT_TRUE(app.exifData.contains(QStringLiteral("FileName: photo.jpg")));
    // Checked apart from the items, because a warning in the listing would not change the date
    // that is found.
    EXPECT_FALSE(app.exifData.contains(fake_tools::warningLine()));

    // A listed file that is gone: ExifTool says so on its error output only.
    const QString gone = env.root() + QStringLiteral("/gone.jpg");
    app.theFiles << gone;
    platform::Shell shell;
    EXPECT_EQ(app.readEXIF(&shell, 1, QString()), QStringList());
    // Exactly two lines: the error and the empty line that splitLines gives after its line end.
    EXPECT_EQ(app.exifData, QStringList({QStringLiteral("Error: File not found - ") + gone, QString()}));
    EXPECT_TRUE(shell.mergesErrorOutput());
}

// answerWithErrors adds to the answer just those lines of the error output that start with
// "Error:"; warnings and an indented "Error:" are left out.
TEST(TagDump, ExiftoolsErrorLinesFollowItsAnswer) {
    struct Case {
        const char* name;
        const char* output;
        const char* errorOutput;
        const char* answer;
    };
    // The answer gets a line end first if it lacks one, so "A: 1" and "Error: e" do not run
    // together, and the added line is closed with one too. With no error line to add, "A: 1\r\n"
    // keeps its own kind of line end.
    const Case cases[] = {
        {"error only", "", "Error: File not found - /a b.jpg\n", "Error: File not found - /a b.jpg\n"},
        {"warnings left out", "A: 1\n", "perl: warning: x\nError: e - /f\nWarning: w\n",
         "A: 1\nError: e - /f\n"},
        {"a line end added", "A: 1", "Error: e", "A: 1\nError: e\n"},
        {"no error line", "A: 1\r\n", "  Error: indented\n", "A: 1\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tagdump::answerWithErrors(QString::fromUtf8(c.output), QString::fromUtf8(c.errorOutput)),
                  QString::fromUtf8(c.answer))
            << c.name;
}
