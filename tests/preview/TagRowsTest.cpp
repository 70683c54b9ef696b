// The tag list's rows: dump lines split into tag and value, the entries kept for filtering, the
// filters, the styles and colours of the first fill and the clipboard text.

#include "preview/TagRows.h"

#include <gtest/gtest.h>

using tagrows::TagRow;

TEST(TagRows, DumpLinesSplitAtTheFirstColon) {
    struct Case {
        QString line;
        TagRow row;
        QString entry;
    };
    // A line without a colon becomes a value with an empty tag, which is how a heading is told
    // from a tag later on. Spaces around both parts are dropped, so a line of three spaces gives
    // the same empty row as an empty line.
    const Case cases[] = {
        {"FileName: a.jpg", {"FileName", "a.jpg"}, "FileName!~!a.jpg"},
        {"DateTimeOriginal: 2024:05:01 12:00:00",
         {"DateTimeOriginal", "2024:05:01 12:00:00"},
         "DateTimeOriginal!~!2024:05:01 12:00:00"},
        {"---- EXIF ----", {"", "---- EXIF ----"}, "!~!---- EXIF ----"},
        {"   ", {"", ""}, "!~!"},
        {"", {"", ""}, "!~!"},
        {"  Comment :  Привет 🦊 世界  ",
         {"Comment", "Привет 🦊 世界"},
         "Comment!~!Привет 🦊 世界"},
        {"Error: File not found - /x/a!~!b.jpg",
         {"Error", "File not found - /x/a!~!b.jpg"},
         "Error!~!File not found - /x/a!~!b.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const TagRow row = tagrows::fromDumpLine(c.line);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(tagrows::toEntry(row), c.entry);
        // The entry splits back at its first separator; the value keeps any later one.
        EXPECT_EQ(tagrows::fromEntry(c.entry), c.row);
    }
    // An entry without the separator is read like a dump line without a colon: the whole text is
    // the value.
    EXPECT_EQ(tagrows::fromEntry("no separator"), (TagRow{"", "no separator"}));
}

TEST(TagRows, FirstFillStylesAndRowColours) {
    struct Case {
        TagRow row;
        tagrows::ValueStyle style;
        tagrows::RowColour colour;
    };
    using tagrows::RowColour;
    // The colour depends on the tag alone, the style on tag and value. That is why the empty line
    // has the heading's colour but, having no text, neither of the heading's two style flags. The
    // tag FileName must match as a whole, in any letter case: FileNameExtra and OriginalFileName
    // stay normal.
    const Case cases[] = {
        {{"FileName", "a.jpg"}, {true, false}, RowColour::FileName},
        {{"FILENAME", "a.jpg"}, {true, false}, RowColour::FileName},
        {{"filename", ""}, {true, false}, RowColour::FileName},
        {{"FileNameExtra", "x"}, {false, false}, RowColour::Normal},
        {{"OriginalFileName", "x"}, {false, false}, RowColour::Normal},
        {{"", "---- File ----"}, {true, true}, RowColour::Heading},
        {{"", ""}, {false, false}, RowColour::Heading},
        {{"Make", "Kestrola"}, {false, false}, RowColour::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tagrows::toEntry(c.row).toStdString());
        EXPECT_EQ(tagrows::valueStyle(c.row), c.style);
        EXPECT_EQ(tagrows::rowColour(c.row.tag), c.colour);
    }
    EXPECT_EQ(tagrows::textColour(RowColour::FileName), QColor(0x00, 0x00, 0xFF));
    EXPECT_EQ(tagrows::textColour(RowColour::Heading), QColor(0xDE, 0x01, 0x00));
    // A normal row yields an invalid QColor instead of black, so a caller can tell that no colour
    // is set for it.
    EXPECT_FALSE(tagrows::textColour(RowColour::Normal).isValid());
}

TEST(TagRows, FiltersMatchAnywhereIgnoringCaseAndKeepTheOrder) {
    const QStringList entries{"!~!---- File ----",
                              "FileName!~!a.jpg",
                              "FileModifyDate!~!2024:05:01 12:00:00",
                              "!~!---- EXIF ----",
                              "CreateDate!~!2023",
                              "Comment!~!Привет мир",
                              "Artist!~!a!~!b",
                              "!~!"};
    // The rows are joined into entries again, so that each expectation can be written as a part of
    // the list above.
    const auto tags = [&](const QString& tagFilter, const QString& valueFilter) {
        QStringList shown;
        for (const TagRow& row : tagrows::filtered(entries, tagFilter, valueFilter))
            shown << tagrows::toEntry(row);
        return shown;
    };
    struct Case {
        QString tagFilter, valueFilter;
        QStringList expected;
    };
    // Both filters must match, and an empty one matches everything: DATE with 2023 leaves out
    // FileModifyDate, whose value holds 2024. Filters are not trimmed, so a single space finds the
    // values that contain one. Entries are split before the search, so "!~!" finds only the value
    // a!~!b and not the separators of the other entries.
    const Case cases[] = {
        {"", "", entries},
        {"date", "", {"FileModifyDate!~!2024:05:01 12:00:00", "CreateDate!~!2023"}},
        {"DATE", "2023", {"CreateDate!~!2023"}},
        // A tag filter drops the headings and the empty line; a value filter can keep a heading.
        {"", "exif", {"!~!---- EXIF ----"}},
        {"",
         " ",
         {"!~!---- File ----", "FileModifyDate!~!2024:05:01 12:00:00", "!~!---- EXIF ----",
          "Comment!~!Привет мир"}},
        {" ", "", {}},
        {"", "ПРИВЕТ", {"Comment!~!Привет мир"}},
        {"", "!~!", {"Artist!~!a!~!b"}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.tagFilter + " | " + c.valueFilter).toStdString());
        EXPECT_EQ(tags(c.tagFilter, c.valueFilter), c.expected);
    }
}

TEST(TagRows, ClipboardTextIsTagColonValue) {
    // The separator has a space on both sides and stays when the tag is empty, so a heading is
    // copied with " : " before it.
    EXPECT_EQ(tagrows::clipboardText({"Make", "Kestrola"}), QStringLiteral("Make : Kestrola"));
    EXPECT_EQ(tagrows::clipboardText({"", "---- EXIF ----"}), QStringLiteral(" : ---- EXIF ----"));
}
