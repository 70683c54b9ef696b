// The renaming pattern and the name checks, without files.
#include "batch/RenamePattern.h"
#include "app/App.h"
#include "batch/PathParts.h"
#include "batch/RenamePass.h"

#include <cerrno>
#include <gtest/gtest.h>

using namespace batch;

namespace {

// Image number 0042, date and time 2023:07:14 09:05:03.
const QStringList kValues{"0042", "2023", "07", "14", "09", "05", "03", "0"};

} // namespace

// Each row is one call of applyPattern with "IMG_0042" as the old stem. Only the first occurrence
// of a token is replaced, so "Trip %d %d" keeps its second %d. Upper and lower case letters mean
// the same token, and a "-" or "." after the percent sign becomes the separator: %-d gives
// 2023-07-14, %.d gives 2023.07.14.
TEST(RenamePattern, TokensReplacedOnceInTheirOrder) {
    struct Case {
        QString pattern;
        QStringList values;
        QString newName;
        // True when a date or time token found no values. An unfilled %x stays in the name too,
        // but leaves this false.
        bool missingDate;
    };
    const QList<Case> cases{
        {"%d-%t-%x.%n", kValues, "20230714-0905-0042.IMG_0042", false},
        {"%-d_%.s", kValues, "2023-07-14_09.05.03", false},
        {"Trip %d %d", kValues, "Trip 20230714 %d", false},
        {"%n (%x)", kValues, "IMG_0042 (0042)", false},
        {"%x %d %-d %.d %t %-t %.t %s %-s %.s %n", kValues,
         "0042 20230714 2023-07-14 2023.07.14 0905 09-05 09.05 090503 09-05-03 09.05.03 IMG_0042", false},
        {"%D-%T %X %N %-S", kValues, "20230714-0905 0042 IMG_0042 09-05-03", false},
        {"Holiday", {}, "Holiday", false},
        {"a%n", {}, "aIMG_0042", false},
        {"%d-%n", {}, "%d-IMG_0042", true},
        {"%x_%n", {}, "%x_IMG_0042", false},
        {"%.t only", {}, "%.t only", true},
        // A value put in is not searched again: an image number "%d" stays as it is.
        {"%x-%d", {"%d", "2023", "07", "14", "09", "05", "03", "0"}, "%d-20230714", false},
        {"Москва %d 🌅", kValues, "Москва 20230714 🌅", false},
    };
    for (const Case& c : cases) {
        // The stem comes in as its own argument, not through the values, so %n is filled even when
        // the list is empty: "a%n" becomes "aIMG_0042".
        const PatternResult result = applyPattern(c.pattern, c.values, "IMG_0042");
        EXPECT_EQ(result.newName, c.newName) << c.pattern.toStdString();
        EXPECT_EQ(result.missingDate, c.missingDate) << c.pattern.toStdString();
    }
}

TEST(RenamePattern, TokensAndFileNameParts) {
    // A token needs its letter directly after the percent sign or after one separator, so "% d"
    // and a lone "%" below do not count.
    for (const char* withToken : {"%x", "a%N", "%-d", "x %.S", "%t"})
        EXPECT_TRUE(patternHasToken(withToken)) << withToken;
    for (const char* without : {"Holiday", "100% sure", "%y %m", "% d", "%"})
        EXPECT_FALSE(patternHasToken(without)) << without;

    // The split is at the last dot, and the dot stays with the extension, so stem and extension
    // joined give the whole name back. ".jpg" therefore has an empty stem.
    const QList<std::pair<QString, std::pair<QString, QString>>> names{
        {"IMG_0042.JPG", {"IMG_0042", ".JPG"}},
        {"my.trip.photo.jpg", {"my.trip.photo", ".jpg"}},
        {"README", {"README", ""}},
        {".jpg", {"", ".jpg"}},
        {"name.", {"name", "."}},
    };
    for (const auto& [name, parts] : names) {
        const FileNameParts split = splitFileName(name);
        EXPECT_EQ(split.stem, parts.first) << name.toStdString();
        EXPECT_EQ(split.extension, parts.second) << name.toStdString();
    }
}

TEST(RenameNames, ValidNamesErrorNumbersAndReports) {
    for (const QString& valid :
         {QString("a.jpg"), QString(".jpg"), QString("..."), QString("Ж 東京 🌅.jpg"), QString(255, u'x')})
        EXPECT_TRUE(isValidFileName(valid)) << valid.toStdString();
    // The length limit is 255 bytes of UTF-8, not 255 characters: 128 letters Ж take 2 bytes each,
    // which makes 256 and is too long.
    for (const QString& invalid :
         {QString(), QString("."), QString(".."), QString("../x.jpg"), QString("a/b"),
          QString("a") + QChar(0) + "b", QString(256, u'x'), QString(128, u'Ж')})
        EXPECT_FALSE(isValidFileName(invalid)) << invalid.toStdString();

    // On the left is the system's errno, on the right the number shown to the user. Several causes
    // share one number, and a cause without a number of its own, such as EIO, passes through
    // unchanged.
    const QList<std::pair<int, int>> errors{
        {0, 0},        {ENOENT, 101},       {ENOTDIR, 101}, {EACCES, 102},  {EPERM, 102},
        {EROFS, 102},  {ENOMEM, 103},       {EBUSY, 104},   {ETXTBSY, 104}, {EEXIST, 105},
        {EINVAL, 105}, {ENAMETOOLONG, 105}, {EISDIR, 105},  {EIO, EIO},     {ENOSPC, ENOSPC},
    };
    for (const auto& [system, number] : errors)
        EXPECT_EQ(renameErrorNumber(system), number) << system;

    App app; // the report's texts
    EXPECT_EQ(
        renameFailureReport("IMG_0042", ".JPG", "%d-IMG_0042", kRenameNoDate),
        "'IMG_0042' could not be renamed to '%d-IMG_0042.JPG'\nError 2=No valid dates found in EXIF data.");
    // Percent signs followed by digits in the file names must come out as typed, not be taken for
    // places to fill in the report's text.
    EXPECT_EQ(renameFailureReport("a %2", ".jpg", "b %1", kRenameInvalidName),
              "'a %2' could not be renamed to 'b %1.jpg'\nError 105=You used an invalid file name. Kestrola "
              "tried to add sequence numbers 1 thru 100 and failed.");
    EXPECT_EQ(renameFailureReport("a", "", "b", kRenameNoAccess),
              "'a' could not be renamed to 'b'\nError 102=File access was denied.");
    // A number without a text of its own ends the report after the number.
    EXPECT_EQ(renameFailureReport("a", "", "b", EIO), "'a' could not be renamed to 'b'\nError 5");

    // Outer spaces do not count: " %n  " has five characters but only two that matter, one short
    // of the three in "a%n". With the first argument false even an empty pattern passes.
    EXPECT_EQ(renameCheckMessage(true, " %n  "), App::ltCheckRename() + u'\r');
    EXPECT_TRUE(renameCheckMessage(true, "a%n").isEmpty());
    EXPECT_TRUE(renameCheckMessage(false, "").isEmpty());
}
