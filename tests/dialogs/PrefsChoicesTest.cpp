/*
 * Checks how a typed coordinate is stored in a list of settings: line breaks are dropped, spaces
 * around a value stay, and blank input leaves the old entry.
 */
#include "dialogs/PrefsChoices.h"

#include <gtest/gtest.h>

TEST(DefaultCoordinates, TypedValuesBecomeOneLineAndBlanksAreNotStored) {
    struct Case {
        QString typed;
        QString stored;
    };
    const Case cases[] = {
        {"48.85", "48.85"},       {" 48.85 ", " 48.85 "}, {"48.\r\n85\n", "48.85"},
        {QString(), "52.139614"}, {"   ", "52.139614"},   {"\n\r \n", "52.139614"},
    };
    for (const Case& c : cases) {
        // The third literal is split because a hex escape takes in every hex digit after it:
        // "\x011" would be one character.
        QStringList coords{"52.139614", "6.2078",
                           "Home\x01"
                           "1\x01"
                           "2"};
        storeDefaultCoordinate(coords, 0, c.typed);
        EXPECT_EQ(coords.value(0), c.stored) << c.typed.toStdString();
        EXPECT_EQ(coords.size(), 3); // the preset keeps its place
    }
    QStringList shortList;
    storeDefaultCoordinate(shortList, 1, QStringLiteral("6.5"));
    EXPECT_EQ(shortList, (QStringList{QString(), "6.5"}));
}
