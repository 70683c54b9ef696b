/*
 * Checks that fillPlaceholders puts the values into a text in one pass, at the first place of each
 * placeholder, with texts of the program and with short ones.
 */
#include "texts/Placeholders.h"
#include "texts/AppTexts.h"

#include <gtest/gtest.h>

using texts::fillPlaceholders;

TEST(Placeholders, FillsTheNewVersionQuestion) {
    EXPECT_EQ(fillPlaceholders(AppTexts::ltNewVersion(), {{"%v", "11.0"}}),
              QStringLiteral("A new version (v11.0) is available. Would like to go to the download page?"));
}

TEST(Placeholders, FillsEachPlaceholderWhereverItStandsInTheText) {
    // The text has %3 before %2, so "Holiday" and ".jpg" join into the new name although the
    // values come in number order.
    EXPECT_EQ(fillPlaceholders(AppTexts::ltMsgNotRenamed(),
                               {{"%1", "IMG_0001"}, {"%2", ".jpg"}, {"%3", "Holiday"}}),
              QStringLiteral("'IMG_0001' could not be renamed to 'Holiday.jpg'"));
}

TEST(Placeholders, ValuesThatHoldPlaceholdersAreNotFilledAgain) {
    // Filling one placeholder after the other would put ".jpg" into the first value's "%2" and
    // leave the text's own "%2" behind.
    EXPECT_EQ(
        fillPlaceholders(AppTexts::ltMsgNotRenamed(), {{"%1", "50%2off"}, {"%2", ".jpg"}, {"%3", "%1%2"}}),
        QStringLiteral("'50%2off' could not be renamed to '%1%2.jpg'"));
}

TEST(Placeholders, OnlyTheFirstOccurrenceIsReplacedAndMissingOnesAreIgnored) {
    struct Case {
        QString text;
        QList<texts::PlaceholderValue> values;
        QString expected;
    };
    // The order of the values need not be that of the text (b-a). An empty value takes its
    // placeholder out, and an empty text stays empty.
    const Case cases[] = {
        {"%1 and %1", {{"%1", "a"}}, "a and %1"},
        {"no placeholder", {{"%1", "a"}}, "no placeholder"},
        {"%2-%1", {{"%1", "a"}, {"%2", "b"}}, "b-a"},
        {"%1", {{"%1", ""}}, ""},
        {"", {{"%1", "a"}}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fillPlaceholders(c.text, c.values), c.expected) << c.text.toStdString();
}
