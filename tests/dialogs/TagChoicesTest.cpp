#include "dialogs/TagChoices.h"

#include <gtest/gtest.h>

using namespace tagchoices;

TEST(TagChoices, EveryPlaceOffersItsRowsWithTheEmptyRowWhereItBelongs) {
    for (int place = 1; place <= DatePlaces; ++place) {
        const QStringList rows = dateRows(place);
        EXPECT_EQ(rows.size(), place <= 4 ? 10 : 11) << place;
        EXPECT_EQ(rows.at(0), QStringLiteral("DateTimeOriginal"));
        EXPECT_EQ(rows.at(9), QStringLiteral("CreationDate"));
    }
    for (int place = 1; place <= NumberPlaces; ++place) {
        const QStringList rows = numberRows(place);
        EXPECT_EQ(rows.size(), place == 1 ? 8 : 9) << place;
        EXPECT_EQ(rows.at(7), QStringLiteral("SubSecTimeDigitized"));
    }
    EXPECT_EQ(dateRows(5).last(), QString());
    EXPECT_EQ(numberRows(2).last(), QString());
    EXPECT_EQ(digitRows(), (QStringList{"3", "4", "5", "6"}));
}

TEST(TagChoices, StoredEntriesSelectTheirRowAndUnknownRowsFallBack) {
    struct Case {
        std::optional<QString> entry;
        QStringList rows;
        int expected;
    };
    const Case cases[] = {
        {QStringLiteral("0-DateTimeOriginal"), dateRows(1), 0},
        {QStringLiteral("9-CreationDate"), dateRows(2), 9},
        {QStringLiteral("10-"), dateRows(5), 10}, // two digits: the empty row, not row 1
        {QStringLiteral("8-"), numberRows(2), 8}, // the empty row of a number place
        {QStringLiteral("3-6"), digitRows(), 3},
        {QStringLiteral("1-DateTimeOriginal"), dateRows(1), 1}, // the index counts, not the text
        {QStringLiteral("DateTimeOriginal"), dateRows(5), 0},   // no digit in front: row 0
        {QString(), dateRows(6), 0},
        {QStringLiteral("7"), numberRows(3), 7}, // digits without a hyphen
        // An entry naming no tag, whatever its number: the empty row, or none where there is none.
        {QStringLiteral("7-"), dateRows(5), 10},
        {QStringLiteral("7-"), dateRows(4), -1},
        {QStringLiteral("10-"), dateRows(1), -1},
        {QStringLiteral("8-"), numberRows(1), -1},
        {QStringLiteral("7-"), numberRows(3), 8},
        {QStringLiteral("99999999999999999999-"), numberRows(4), 8},
        // Hand-edited files: a row the pop-up has not, or no entry at all.
        {QStringLiteral("99-Foo"), dateRows(7), 10},
        {QStringLiteral("4-7"), digitRows(), 0},
        {std::nullopt, dateRows(7), 10},
        {std::nullopt, numberRows(8), 8},
        {std::nullopt, dateRows(2), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowToSelect(c.entry, c.rows), c.expected) << c.entry.value_or("(none)").toStdString();
}

TEST(TagChoices, SelectedRowsAreStoredAsIndexHyphenText) {
    EXPECT_EQ(entryFor(0, dateRows(1)), QStringLiteral("0-DateTimeOriginal"));
    EXPECT_EQ(entryFor(10, dateRows(5)), QStringLiteral("10-"));
    EXPECT_EQ(entryFor(8, numberRows(8)), QStringLiteral("8-"));
    EXPECT_EQ(entryFor(2, digitRows()), QStringLiteral("2-5"));
    EXPECT_EQ(entryFor(-1, dateRows(5)), QStringLiteral("10-")); // no row selected
    EXPECT_EQ(entryFor(-1, numberRows(1)), QStringLiteral("0-SequenceNumber"));
    // A search-order place without a selected row keeps the entry it was opened with.
    EXPECT_EQ(placeEntry(-1, dateRows(3), QStringLiteral("7-")), QStringLiteral("7-"));
    EXPECT_EQ(placeEntry(7, dateRows(3), QStringLiteral("7-")), QStringLiteral("7-ContentCreateDate"));
    EXPECT_EQ(placeEntry(-1, dateRows(5), std::nullopt), QStringLiteral("10-"));
}

TEST(TagChoices, OnlyTheFirstPlaceTradesItsLastRowForRowOne) {
    EXPECT_EQ(firstPlaceRow(9, dateRows(1)), 1);
    EXPECT_EQ(firstPlaceRow(8, dateRows(1)), 8);
    EXPECT_EQ(firstPlaceRow(7, numberRows(1)), 1);
    EXPECT_EQ(firstPlaceRow(6, numberRows(1)), 6);
}
