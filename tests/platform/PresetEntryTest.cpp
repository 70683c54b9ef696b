// Preset entries: reading their fields, making one, and the copyright symbols an artist preset writes out.

#include "platform/PresetEntry.h"
#include "texts/CopyrightSymbols.h"

#include <gtest/gtest.h>

using namespace presets;

namespace {
// Kept as a QString so that a plain literal on its left joins into a QString.
const QString sep(FieldSeparator);
} // namespace

// An empty result does not tell a missing field from an empty one: field 2 of "Studio" and field 2
// of "a", separator, separator, "c" both come back empty. Two separators in a row still count as
// two, so "c" is field 3 there. The commas in the coordinates show that a comma parts no fields.
TEST(PresetEntry, FieldsCountFromOneAndAMissingFieldIsEmpty) {
    struct Case {
        QString entry;
        int n;
        QString expected;
    };
    const Case cases[] = {
        {"Studio" + sep + "Ann" + sep + "(c) Ann", 1, "Studio"},
        {"Studio" + sep + "Ann" + sep + "(c) Ann", 3, "(c) Ann"},
        {"Studio" + sep + "Ann", 3, ""},
        {"Studio", 1, "Studio"},
        {"Studio", 2, ""},
        {sep + "only values", 1, ""},
        {"a" + sep + sep + "c", 2, ""},
        {"a" + sep + sep + "c", 3, "c"},
        {"Дача" + sep + "55,75" + sep + "37,61", 2, "55,75"},
        {"a" + sep + "b", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(field(c.entry, c.n), c.expected) << c.entry.toStdString() << " field " << c.n;
    EXPECT_EQ(name("富士山 🗻" + sep + "35.36"), QStringLiteral("富士山 🗻"));
}

// The preferences file keeps one entry per line: no field may end the line or add a field, and no
// field holds a control character but the tab, which breaks no line.
TEST(PresetEntry, EachFieldIsMadeOneLineWithoutTheSeparator) {
    struct Case {
        QStringList fields;
        QString expected;
    };
    // Each line end or control character becomes one space, with CR LF counting as one:
    // "a\rb\n\nc" gives "a b  c", with two spaces for the two line feeds. A trailing line end
    // therefore leaves a trailing space. The separator is dropped without a space, so "Ho",
    // separator, "me" becomes "Home". Spaces at either end of a field are kept, and an empty last
    // field still gets its separator.
    const Case cases[] = {
        {{"Home", "52.1", "6.2"}, "Home" + sep + "52.1" + sep + "6.2"},
        {{"Home", "Main Street 1\nSpringfield"}, "Home" + sep + "Main Street 1 Springfield"},
        {{"Home", "Main Street 1\r\nSpringfield\r"}, "Home" + sep + "Main Street 1 Springfield "},
        {{"Home", "a\rb\n\nc"}, "Home" + sep + "a b  c"},
        {{"Home", QString("a") + QChar(0x2028) + "b" + QChar(0x2029) + "c" + QChar(0x85) + "d"},
         "Home" + sep + "a b c d"},
        {{"Ho" + sep + "me", "x" + sep + "y"}, "Home" + sep + "xy"},
        {{"  Студия  ", " Аня ", ""}, "  Студия  " + sep + " Аня " + sep},
        {{"東京 🌸", "35.68\n139.69"}, "東京 🌸" + sep + "35.68 139.69"},
        {{"Rock & Roll"}, "Rock & Roll"},
        {{QString("St") + QChar(0) + "udio",
          QString("a") + QChar(7) + "b\tc" + QChar(0x1B) + "d" + QChar(0x7F) + "e" + QChar(0x9B) + "f"},
         "St udio" + sep + "a b\tc d e f"},
        // Format characters and the no-break space are text, not controls.
        {{QString::fromUtf8("👩\u200D💻 co\u00ADop\u2060x\u00A0y")},
         QString::fromUtf8("👩\u200D💻 co\u00ADop\u2060x\u00A0y")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(makeEntry(c.fields), c.expected) << c.fields.join('|').toStdString();
}

// The preferences file guards a line that begins with "[" itself: an entry holds its name as typed.
TEST(PresetEntry, AnEntryKeepsABracketAsTyped) {
    struct Case {
        QStringList fields;
        QString expected;
    };
    // In the third case a newline stands between the no-break space and the bracket. It becomes a
    // space like any other line end, and nothing is added to protect the bracket.
    const Case cases[] = {
        {{"[2024] Alps", "Ann"}, "[2024] Alps" + sep + "Ann"},
        {{"  [Дача]", "x"}, "  [Дача]" + sep + "x"},
        {{QString(QChar(0xA0)) + "\n[東京]"}, QString(QChar(0xA0)) + " [東京]"},
        {{"Alps [2024]", "[x]"}, "Alps [2024]" + sep + "[x]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(makeEntry(c.fields), c.expected) << c.fields.join('|').toStdString();
}

// Letter case is ignored beyond ASCII too, but spaces count: "Studio" and "Studio " are two names.
TEST(PresetEntry, NamesCompareWithoutRegardToLetterCase) {
    EXPECT_TRUE(sameName(QStringLiteral("Studio"), QStringLiteral("sTUDIO")));
    EXPECT_TRUE(sameName(QStringLiteral("МОСКВА"), QStringLiteral("москва")));
    EXPECT_TRUE(sameName(QStringLiteral("Ünïcode"), QStringLiteral("üNÏCODE")));
    EXPECT_FALSE(sameName(QStringLiteral("Studio"), QStringLiteral("Studio ")));
    EXPECT_FALSE(sameName(QStringLiteral("東京"), QStringLiteral("京都")));
}

TEST(CopyrightSymbols, AreWrittenOutWhereTheyStand) {
    struct Case {
        QString copyright;
        QString expected;
    };
    const Case cases[] = {
        {"© 2024 Ann", "Copyright (c) 2024 Ann"},
        {"©Ann © Bob ™ x", "Copyright (c)Ann Copyright (c) Bob Trademark (tm) x"},
        {"Brand® Thing™", "BrandRegistered Trademark (r) ThingTrademark (tm)"},
        {"Copyright (c) Ann", "Copyright (c) Ann"},
        {"(c) Аня, 東京", "(c) Аня, 東京"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts::writeOutCopyrightSymbols(c.copyright), c.expected) << c.copyright.toStdString();
}
