/*
 * Checks the about texts as plain strings, without a window or an application object. The release
 * history is compared with a table that holds the releases newest first: the walk finds a version
 * line and its date line, then hands the lines up to the next version line to a body check, which
 * picks its rules by version number. Lines are parted by carriage returns and no line feed may
 * appear. A new release needs a row at the top of the table, and the tests that spell out the
 * newest version need the same change.
 */
#include "about/AboutText.h"
#include "about/ReleaseHistory.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Every release, newest first, with its date line as the history must show it.
const char* const kReleases[][2] = {
    {"10.9", "01 September 2025"}, {"10.8", "25 August 2025"},  {"10.7", "13 September 2023"},
    {"10.6", "21 August 2023"},    {"10.5", "25 May 2023"},     {"10.4", "03 May 2023"},
    {"10.3", "26 Apr 2023"},       {"10.2", "03 Apr 2023"},     {"10.1", "29 Mar 2023"},
    {"9.9", "17 November 2021"},   {"9.8", "02 November 2021"}, {"9.7", "01 September 2021"},
    {"9.6", "23 February 2021"},   {"9.5", "Does not exist"},   {"9.4", "28 January 2021"},
    {"9.3", "26 January 2021"},    {"9.2", "29 December 2020"}, {"9.1", "31 October 2020"},
    {"9.0", "30 Sep 2020"},        {"8.6", "20 Aug 2020"},      {"8.5", "18 Aug 2020"},
    {"8.4", "15 July 2020"},       {"8.3", "29 May 2020"},      {"8.2", "15 May 2020"},
    {"8.1", "09 Jan 2020"},        {"8.0", "25 October 2019"},  {"7.9", "25 August 2019"},
    {"7.8", "09 June 2019"},       {"7.7", "10 May 2019"},      {"7.6", "07 Apr 2019"},
    {"7.5", "04 Apr 2019"},        {"7.4", "26 Feb 2019"},      {"7.3", "25 Feb 2019"},
    {"7.2", "13 Dec 2018"},        {"7.1", "12 Sep 2018"},      {"7.0", "03 Sep 2018"},
    {"6.9", "22 May 2018"},        {"6.8", "14 Mar 2018"},      {"6.7", "09 Feb 2018"},
    {"6.6", "06 Feb 2018"},        {"6.5", "30 Dec 2017"},      {"6.4", "08 Dec 2017"},
    {"6.3", "20 Nov 2017"},        {"6.2", "19 Nov 2017"},      {"6.1", "18 Nov 2017"},
    {"6.0", "07 Apr 2017"},        {"5.9", "28 Feb 2017"},      {"5.8", "21 Feb 2017"},
    {"5.7", "08 Feb 2017"},        {"5.6", "24 Jan 2017"},      {"5.5", "02 Jan 2017"},
    {"5.4", "16 Dec 2016"},        {"5.3", "28 Nov 2016"},      {"5.2", "22 Nov 2016"},
    {"5.1", "21 Nov 2016"},        {"5.0", "20 Nov 2016"},      {"4.6", "26 Sep 2016"},
    {"4.5", "08 Jul 2016"},        {"4.4", "20 Jun 2016"},      {"4.3", "09 May 2016"},
    {"4.2", "26 Apr 2016"},        {"4.1", "15 Apr 2016"},      {"4.0", "15 Apr 2016"},
    {"3.4", "01 Apr 2016"},        {"3.3", "08 Sep 2012"},      {"3.2", "07 Sep 2012"},
    {"3.1", "09 Oct 2011"},        {"3.0", "21 Aug 2011"},      {"2.9", "23 Jun 2010"},
    {"2.8", "14 May 2010"},        {"2.7", "09 Feb 2010"},      {"2.6", "29 Dec 2009"},
    {"2.5", "24 Dec 2009"},        {"2.4", "09 Sep 2009"},      {"2.3", "22 May 2008"},
    {"2.2", "12 May 2008"},        {"2.1", "15 Jan 2008"},      {"2.0", "14 Jan 2008"},
    {"1.9", "03 Dec 2007"},        {"1.8", "26 Nov 2007"},      {"1.7", "13 Nov 2007"},
    {"1.6", "03 Oct 2007"},        {"1.5", "02 Oct 2007"},      {"1.4", "27 Sep 2007"},
    {"1.0.3", "25 Sep 2007"},      {"1.0.2", "24 Sep 2007"},    {"1.0.1", "21 Sep 2007"},
    {"1.0.0", "20 Sep 2007"},
};
// Taken from the table itself, so an added row is walked without a second edit.
constexpr int kReleaseCount = int(std::size(kReleases));

// Compared as whole lines, colon and letter case included, so a heading in a new spelling fails
// the body check until it is listed here.
const QStringList kHeadings{"New:",
                            "Fix:",
                            "Fixed:",
                            "Change:",
                            "Changes:",
                            "Changed:",
                            "Improvement:",
                            "Improved:",
                            "Added:",
                            "Note:",
                            "Removed:",
                            "Update:",
                            "Updates:",
                            "Bug fix:",
                            "Bug fixes:",
                            "Cosmetic fix:",
                            "Web fixes:",
                            "On request:",
                            "Fix & Workaround:",
                            "New (video files):",
                            "New (renaming files):",
                            "New (geotag):",
                            "Fix (renaming files):"};

// Numbers rather than text, because as text "10.1" would sort before "9.9"; as {10, 1} and {9, 9}
// they sort correctly. A part that is not a number counts as 0.
QList<int> versionNumbers(const QString& version) {
    QList<int> numbers;
    for (const QString& part : version.split(u'.'))
        numbers << part.toInt();
    return numbers;
}
// Lists compare element by element, and the limit itself counts as within: "5.0" is at most "5.0",
// "5.1" is not, and "1.0.3" is at most "2.4" because 1 < 2 decides at once.
bool atMost(const QString& version, const QString& limit) {
    return versionNumbers(version) <= versionNumbers(limit);
}

// Only the form is judged here; whether the wording is a known one is checked against kHeadings by
// the caller.
bool isHeading(const QString& line) {
    return !line.isEmpty() && !line.startsWith(u' ') && line.endsWith(u':');
}
// Exactly three spaces, a hyphen and one space, then text. The size check comes before line[5], so
// a bare "   - " is rejected without reading past its end.
bool isItem(const QString& line) {
    return line.startsWith(QStringLiteral("   - ")) && line.size() > 5 && line[5] != u' ';
}
// Takes continuation lines indented by five or more spaces, the two special prefixes, and
// unindented text without a closing colon. A badly spaced item such as "   -  text" matches
// neither this nor isItem and so fails. An empty line would pass, which is why checkBody sorts
// those out first.
bool isFreeLine(const QString& line) {
    return line.startsWith(QStringLiteral("     ")) || line.startsWith(QStringLiteral("> Bugfix: ")) ||
           line.startsWith(QStringLiteral("* ")) || (!line.startsWith(u' ') && !line.endsWith(u':'));
}

// The empty lines that a block must start and end with, and whether single empty lines may part its
// groups.
struct EmptyLineRule {
    int leading;
    int trailing;
    bool innerAllowed;
};
// The order of the tests matters: the two single versions come first, as the ranges below would
// catch them too, and the ranges then run from new to old. So 5.1 gets one trailing empty line,
// 5.0 falls through to the next test and gets two, and 3.2 reaches the last return.
EmptyLineRule ruleFor(const QString& version) {
    if (version == "9.5")
        return {0, 0, false};
    // The oldest release closes the history, so no empty lines follow it to part it from a next
    // block.
    if (version == "1.0.0")
        return {1, 0, true};
    if (!atMost(version, "5.0"))
        return {0, 1, false};
    if (!atMost(version, "3.2"))
        return {0, 2, false};
    return {1, 2, true};
}

// The body is what lies between the date line and the next version line. A failed ASSERT here
// leaves only this function, so the caller goes on to the next release.
void checkBody(const QString& version, const QStringList& body) {
    SCOPED_TRACE("v" + version.toStdString());
    const EmptyLineRule rule = ruleFor(version);
    // This entry consists of its version and date lines alone.
    if (version == "9.5") {
        EXPECT_TRUE(body.isEmpty());
        return;
    }
    // Strictly greater, so that at least one line of content is left and first() and last() below
    // have something to return. For 3.2, with 1 leading and 2 trailing lines, the body needs 4 or
    // more.
    ASSERT_GT(body.size(), rule.leading + rule.trailing);
    for (int i = 0; i < rule.leading; ++i)
        EXPECT_EQ(body[i], QString());
    for (int i = 0; i < rule.trailing; ++i)
        EXPECT_EQ(body[body.size() - 1 - i], QString());
    const QStringList content = body.mid(rule.leading, body.size() - rule.leading - rule.trailing);
    // Together with the loops above this makes the counts exact: one empty line too many would
    // turn up here as the first or last line of the content.
    EXPECT_FALSE(content.first().isEmpty());
    EXPECT_FALSE(content.last().isEmpty());

    // Checked in both directions after the loop: 4.1 and the releases up to 2.4 must have no
    // heading, the others at least one.
    const bool headingsAllowed = version != "4.1" && !atMost(version, "2.4");
    int headings = 0;
    for (qsizetype i = 0; i < content.size(); ++i) {
        const QString& line = content[i];
        if (line.isEmpty()) {
            EXPECT_TRUE(rule.innerAllowed) << "empty line inside the block";
            EXPECT_FALSE(content[i - 1].isEmpty()) << "two empty lines inside the block";
        } else if (isHeading(line)) {
            ++headings;
            EXPECT_TRUE(kHeadings.contains(line)) << line.toStdString();
        } else {
            EXPECT_TRUE(isItem(line) || isFreeLine(line)) << line.toStdString();
        }
    }
    if (headingsAllowed)
        EXPECT_GT(headings, 0);
    else
        EXPECT_EQ(headings, 0);

    const bool hasInstall = content.join(u'\r').contains(QStringLiteral("install"), Qt::CaseInsensitive);
    // The red run ends at the first "install" in the whole about text, so the word may not occur
    // in releases newer than 10.1, or the run would stop too early.
    if (!atMost(version, "10.1")) {
        EXPECT_FALSE(hasInstall);
    }
    // The word must stand in an item line here; a heading or free line holding it does not count.
    if (version == "10.1") {
        const auto item = std::find_if(content.begin(), content.end(), [](const QString& line) {
            return isItem(line) && line.contains(QStringLiteral("install"), Qt::CaseInsensitive);
        });
        EXPECT_NE(item, content.end()) << "no item on installing a tool";
    }
}

} // namespace

TEST(ReleaseHistory, HoldsEveryReleaseInItsFormWithTheEmptyLineRules) {
    const QString history = releaseHistory();
    EXPECT_FALSE(history.contains(u'\n'));
    // chopped(1) below removes exactly this last carriage return. Without that, split would add an
    // empty line at the end of the list.
    ASSERT_TRUE(history.endsWith(u'\r'));
    EXPECT_FALSE(history.endsWith(QStringLiteral("\r\r"))) << "the last block ends with its last line";
    const QStringList lines = history.chopped(1).split(u'\r');

    qsizetype at = 0;
    for (int release = 0; release < kReleaseCount; ++release) {
        const QString version = QString::fromLatin1(kReleases[release][0]);
        // value() gives an empty string past the end of the list, so a history that is too short
        // fails the comparison instead of reading out of range.
        ASSERT_EQ(lines.value(at), u'v' + version);
        ASSERT_EQ(lines.value(at + 1), u'(' + QString::fromLatin1(kReleases[release][1]) + u')');
        at += 2;
        // Whole lines are compared, and the search starts behind the current date line. A missing
        // release gives -1, which the check below catches; next may equal at, as for 9.5, whose
        // body is empty.
        const qsizetype next = release + 1 < kReleaseCount
                                   ? lines.indexOf(u'v' + QString::fromLatin1(kReleases[release + 1][0]), at)
                                   : lines.size();
        ASSERT_GE(next, at) << "v" << version.toStdString() << " is not followed by the next release";
        checkBody(version, lines.mid(at, next - at));
        at = next;
    }
    EXPECT_EQ(at, lines.size());
}

// The cases with "simple" in the dcraw path, in either letter case and even in a folder name, get
// the libraw remark; "libraw" in the path alone does not bring it. The quotes are part of the
// stored paths and are shown with them, and an empty path leaves the bare label.
TEST(AboutText, SystemAndToolLines) {
    struct Case {
        about::ToolPaths paths;
        QString dcrawLine;
    };
    const QString exiftool = QStringLiteral("\"/usr/bin/exiftool\"");
    const Case cases[] = {
        {{exiftool, "\"/usr/bin/simple_dcraw\"", "\"/usr/bin/ffmpeg\""},
         "dcraw : \"/usr/bin/simple_dcraw\" (via libraw)"},
        {{exiftool, "\"/opt/libraw/SIMPLE_DCRAW\"", ""}, "dcraw : \"/opt/libraw/SIMPLE_DCRAW\" (via libraw)"},
        {{exiftool, "\"/home/ann/Simple tools/dcraw\"", ""},
         "dcraw : \"/home/ann/Simple tools/dcraw\" (via libraw)"},
        {{exiftool, "\"/usr/bin/dcraw\"", ""}, "dcraw : \"/usr/bin/dcraw\""},
        {{exiftool, "\"/opt/libraw-emu\"", ""}, "dcraw : \"/opt/libraw-emu\""},
        {{"", "", ""}, "dcraw : "},
    };
    for (const Case& c : cases) {
        const QString text =
            about::aboutText(QStringLiteral("Debian GNU/Linux 12 (bookworm)"), c.paths, 2026);
        // Reaches into the first release line, so it also pins the two empty lines between the
        // tool lines and the history.
        const QString expectedStart =
            "Linux version : Debian GNU/Linux 12 (bookworm)\r\rexiftool : " + c.paths.exiftool + u'\r' +
            c.dcrawLine + QStringLiteral("\rffmpeg : ") + c.paths.ffmpeg + QStringLiteral("\r\r\rv10.9\r");
        EXPECT_TRUE(text.startsWith(expectedStart)) << text.left(200).toStdString();
    }
}

TEST(AboutText, ReleaseHistoryThenClosingLinesEndingInTwoCarriageReturns) {
    const QString text = about::aboutText(QStringLiteral("x"), {}, 2031);
    EXPECT_FALSE(text.contains(u'\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("\r(Does not exist)\rv9.4\r")));
    // Starts with the last line of the history, which shows that the dashes follow it without an
    // empty line.
    const QString closing =
        QStringLiteral("\r* First release: sets the EXIF date of dropped photos\r") + QString(27, u'-') +
        QStringLiteral("\rCopyright \u00a9 2007-2031 Idske Varnholt, Orvanti\r\r") +
        QStringLiteral("This program is distributed in the hope that it will be useful, but WITHOUT "
                       "ANY WARRANTY. Use at your own risk.\r\r");
    EXPECT_NE(text.indexOf(closing), -1);
    EXPECT_TRUE(text.endsWith(QStringLiteral("@orvanti.example\r\r")));
}

TEST(AboutText, RedRunReachesThroughTheFirstInstall) {
    const QString plain = about::aboutText(QStringLiteral("x"), {"\"/usr/bin/exiftool\"", "", ""}, 2026);
    const qsizetype inV101 = plain.indexOf(QStringLiteral("installed"));
    ASSERT_GT(inV101, plain.indexOf(QStringLiteral("v10.1\r")));
    // 7 is the length of "install", so the run ends inside "installed" and leaves its "ed" out.
    EXPECT_EQ(about::redRunLength(plain), inV101 + 7);

    // The word is also found in the middle of another word, in another letter case and in a tool
    // path, so here the run already ends in the lines above the history.
    const QString inHeader =
        about::aboutText(QStringLiteral("x"), {"\"/opt/ReInstalled/exiftool\"", "", ""}, 2026);
    EXPECT_EQ(about::redRunLength(inHeader), inHeader.indexOf(QStringLiteral("Install")) + 7);

    // Without the word the length is 6, which is the not-found index -1 plus 7.
    EXPECT_EQ(about::redRunLength(QStringLiteral("Nothing to set up here")), 6);
}

TEST(AboutHeader, VersionEmptyLineNoticeAndMakerWithThreeCarriageReturns) {
    const QString header = about::header(QStringLiteral("10.9"), 2026);
    EXPECT_EQ(header,
              QStringLiteral("Kestrola v10.9\r\rCopyright \u00a9 2007-2026\rIdske Varnholt, Orvanti"));
    EXPECT_EQ(header.count(u'\r'), 3);
    EXPECT_FALSE(header.contains(u'\n'));
}
