/*
 * Checks the rules for lists of tag names on plain strings, with no window. Typed text goes
 * through check, which yields the accepted names, the lines to show again and two flags: whether
 * there were names at all and whether the save is rejected. The other tests cover narrowing a tag
 * list by a filter, giving names to free rows and adding a tag to the text. The check tests share
 * one list of writable names and one error text.
 */
#include "dialogs/PreferredTags.h"

#include <gtest/gtest.h>

using namespace preferredtags;

namespace {
// All in lower case, so accepting "Artist" or "GPSLatitude" below also shows that names are
// matched without regard to case.
const QStringList writable{"artist", "gpslatitude", "gpslongitude", "rating", "title", "xmp-dc"};
const QString error = QStringLiteral("unknown tag.");
} // namespace

TEST(PreferredTags, NamesAreSplitSortedCheckedAndKeepTheirCapitals) {
    struct Case {
        QString text;
        QStringList accepted;
        QStringList lines;
    };
    // Line breaks, a lone \r, commas, semicolons and colons all separate names. In the fourth case
    // "rating" and "RATING" count as one name and the later spelling stays.
    const Case cases[] = {
        {"Rating\nArtist", {"Artist", "Rating"}, {"Artist", "Rating"}},
        {"Rating, Artist", {"Artist", "Rating"}, {"Artist", "Rating"}},
        {"Rating;Artist\r\n\r\n", {"Artist", "Rating"}, {"Artist", "Rating"}},
        {"  GPSLatitude  \rrating\rRATING",
         {"GPSLatitude", "RATING"},
         {"GPSLatitude", "RATING"}},                                // one of a kind
        {"XMP-dc:Title", {"Title", "XMP-dc"}, {"Title", "XMP-dc"}}, // a group prefix is a name of its own
    };
    for (const Case& c : cases) {
        const Check result = check(c.text, writable, error);
        EXPECT_TRUE(result.hasNames);
        EXPECT_FALSE(result.rejected) << c.text.toStdString();
        EXPECT_EQ(result.accepted, c.accepted) << c.text.toStdString();
        EXPECT_EQ(result.lines, c.lines) << c.text.toStdString();
    }
}

TEST(PreferredTags, UnknownNamesAreMarkedOnceAndRejectTheSave) {
    const Check first = check(QStringLiteral("Rating\nFooBar\nЗаголовок 📷"), writable, error);
    EXPECT_TRUE(first.rejected);
    EXPECT_EQ(first.accepted, QStringList{"Rating"});
    // Marked lines come before the accepted name, and "Заголовок 📷" stays one name because a space
    // inside a line does not separate.
    const QStringList marked{"? FooBar <-- unknown tag.", "? Заголовок 📷 <-- unknown tag.", "Rating"};
    EXPECT_EQ(first.lines, marked);

    // Saving the marked text again marks nothing twice and still rejects it.
    const Check again = check(first.lines.join(u'\n'), writable, error);
    // The marked lines are now the input, so check has to see through "? " and " <-- unknown tag."
    // to the bare name; otherwise each save would wrap the line in another mark.
    EXPECT_TRUE(again.rejected);
    EXPECT_EQ(again.lines, marked);
}

TEST(PreferredTags, OnlyWhiteSpaceMeansNoNames) {
    const Check result = check(QStringLiteral(" \n\t\r "), writable, error);
    EXPECT_FALSE(result.hasNames);
    EXPECT_FALSE(result.rejected);
    EXPECT_TRUE(result.accepted.isEmpty());
}

TEST(PreferredTags, FilterMatchesAnyPartWithoutRegardToCase) {
    const QStringList tags{"artist", "gpslatitude", "gpslongitude", "rating"};
    EXPECT_EQ(tagsContaining(tags, QString()), tags);
    EXPECT_EQ(tagsContaining(tags, QStringLiteral("GPS")), (QStringList{"gpslatitude", "gpslongitude"}));
    // "tiT" is found inside "gpslatitude" but not in "gpslongitude".
    EXPECT_EQ(tagsContaining(tags, QStringLiteral("tiT")), (QStringList{"gpslatitude"}));
    EXPECT_TRUE(tagsContaining(tags, QStringLiteral(" gps")).isEmpty());
}

TEST(PreferredTags, NewNamesTakeTheFirstEmptyRowsOfTheOwnTagsList) {
    struct Case {
        QStringList names;
        QStringList cells;
        QList<std::pair<int, QString>> expected;
    };
    // Rows count from 0. In the fourth case row 0 holds a space and is passed over, so Artist
    // lands in row 1.
    const Case cases[] = {
        {{"Artist", "Rating"}, {"Title", "", ""}, {{1, "Artist"}, {2, "Rating"}}},
        {{"Artist"}, {"artist", ""}, {}},                       // present in another case
        {{"Artist"}, {"? ARTIST", ""}, {}},                     // present as an unknown mark
        {{"Artist"}, {" ", "", "Title"}, {{1, "Artist"}}},      // blanks are not empty
        {{"A", "B", "C"}, {"", "x", ""}, {{0, "A"}, {2, "B"}}}, // no row left for C
    };
    for (const Case& c : cases) {
        QList<std::pair<int, QString>> placed;
        for (const Placement& placement : placeInOwnTags(c.names, c.cells))
            placed.append({placement.row, placement.name});
        EXPECT_EQ(placed, c.expected) << c.cells.join(u'|').toStdString();
    }
}

TEST(PreferredTags, ADoubleClickedTagBecomesTheLastLine) {
    EXPECT_EQ(withTagAdded(QString(), "rating"), QStringLiteral("rating"));
    EXPECT_EQ(withTagAdded(" \n", "rating"), QStringLiteral("rating"));
    EXPECT_EQ(withTagAdded("Artist\n\n \n", "rating"), QStringLiteral("Artist\nrating"));
    // Only the ends are trimmed: the comma stays, as the text is not split into names here. The
    // last case shows that a repeated tag is added again.
    EXPECT_EQ(withTagAdded("  Artist, Title", "rating"), QStringLiteral("Artist, Title\nrating"));
    EXPECT_EQ(withTagAdded("rating", "rating"), QStringLiteral("rating\nrating"));
}
