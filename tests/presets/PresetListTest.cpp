// A kind's preset list and the menu laid out from it, without any window.

#include "presets/PresetList.h"
#include "platform/PresetEntry.h"

#include <gtest/gtest.h>

using namespace presets;

namespace {

const QString sep(FieldSeparator);
const QString saveText = QStringLiteral("Save these...");
const QString removeText = QStringLiteral("Remove last used preset");

// The default value serves tests in which only the name matters. Tests that must tell two presets
// of like name apart pass their own.
QString entry(const QString& name, const QString& value = QStringLiteral("v")) {
    return name + sep + value;
}

// Drops the values, so a comparison of the result checks order and spelling only.
QStringList names(const QStringList& entries) {
    QStringList result;
    for (const QString& e : entries)
        result << name(e);
    return result;
}

// The menu as "text|tag" per row, the separator as "---".
QStringList describe(const MenuLayout& layout) {
    // A preset row has an empty tag and so ends in a bare bar, as in "Studio|". Only the save and
    // remove rows carry a tag, which lets one list comparison check order, text and tags together.
    QStringList rows;
    for (const MenuRow& row : layout.rows)
        rows << (row.kind == MenuRow::Kind::Separator ? QStringLiteral("---") : row.text + u'|' + row.tag);
    return rows;
}

// Two entries without a separator that stand before the presets in a geotag list. Tests using them
// pass 2 as the index of the first preset.
const QStringList defaults{QStringLiteral("52.139614"), QStringLiteral("6.2078")};

} // namespace

TEST(PresetMenuLayout, RowsTagsSortingAndTheMarkedPreset) {
    struct Case {
        const char* what;
        QStringList list;
        // Index in the list where the presets begin: 0 for a plain list, 2 where the defaults come
        // first.
        qsizetype first;
        QString selectName;
        QStringList sortedNames; // the whole list after the build
        QStringList rows;
        // Counts menu rows, while markedIndex counts list entries from the very start, defaults
        // included. Both are -1 when nothing is marked.
        int markedRow;
        qint64 markedIndex;
    };
    // Without presets there is nothing to remove, so the remove row is left out and the separator
    // comes first.
    const QStringList onlyFixed{"---", "Save these...|save"};
    // Presets are sorted before one is marked, so the expected positions are those after sorting.
    // With the defaults "9.9" and "0.1" followed by "b" and "A", the list becomes "9.9", "0.1",
    // "A", "b", and "b" is row 1 but index 3. Names equal but for case sort with the capital
    // first: "studio", "Studio" becomes "Studio", "studio", and "STUDIO" then marks row 1, the
    // later of the two.
    const Case cases[] = {
        {"no presets", {}, 0, "", {}, onlyFixed, -1, -1},
        {"geotags without presets", defaults, 2, "", defaults, onlyFixed, -1, -1},
        {"one preset, marked in other case",
         {entry("Studio")},
         0,
         "studio",
         {"Studio"},
         {"Studio|", "---", "Save these...|save", "Remove last used preset|delete"},
         0,
         0},
        {"one geotag preset, marked",
         defaults + QStringList{entry("Studio")},
         2,
         "STUDIO",
         defaults + QStringList{"Studio"},
         {"Studio|", "---", "Save these...|save", "Remove last used preset|delete"},
         0,
         2},
        {"sorted, marked after sorting",
         {entry("Beta"), entry("Gamma"), entry("Alpha")},
         0,
         "Alpha",
         {"Alpha", "Beta", "Gamma"},
         {"Alpha|", "Beta|", "Gamma|", "---", "Save these...|save", "Remove last used preset|delete"},
         0,
         0},
        {"letter case parts names only when otherwise equal",
         {entry("gamma"), entry("Beta"), entry("alpha")},
         0,
         "",
         {"alpha", "Beta", "gamma"},
         {"alpha|", "Beta|", "gamma|", "---", "Save these...|save", "Remove last used preset|delete"},
         -1,
         -1},
        {"a shorter name sorts before a longer one it begins",
         {entry("Studio B", "a"), entry("Studio", "z")},
         0,
         "",
         {"Studio", "Studio B"},
         {"Studio|", "Studio B|", "---", "Save these...|save", "Remove last used preset|delete"},
         -1,
         -1},
        {"the defaults keep their places whatever they sort as",
         QStringList{"9.9", "0.1"} + QStringList{entry("b"), entry("A")},
         2,
         "b",
         {"9.9", "0.1", "A", "b"},
         {"A|", "b|", "---", "Save these...|save", "Remove last used preset|delete"},
         1,
         3},
        {"names that differ only in case: the later one is marked",
         {entry("studio", "1"), entry("Studio", "2")},
         0,
         "STUDIO",
         {"Studio", "studio"},
         {"Studio|", "studio|", "---", "Save these...|save", "Remove last used preset|delete"},
         1,
         1},
        {"an unknown name marks nothing",
         {entry("Studio")},
         0,
         "Home",
         {"Studio"},
         {"Studio|", "---", "Save these...|save", "Remove last used preset|delete"},
         -1,
         -1},
        {"an empty name marks nothing, also a preset without a name",
         {sep + "Ann", entry("Studio")},
         0,
         "",
         {"", "Studio"},
         {"|", "Studio|", "---", "Save these...|save", "Remove last used preset|delete"},
         -1,
         -1},
        {"names are shown as they stand",
         {entry("Rock & Roll"), entry("Дача"), entry("東京 🌸")},
         0,
         "rock & roll",
         {"Rock & Roll", "Дача", "東京 🌸"},
         {"Rock & Roll|", "Дача|", "東京 🌸|", "---", "Save these...|save", "Remove last used preset|delete"},
         0,
         0},
        {"Cyrillic in other case is marked",
         {entry("Москва"), entry("Берлин")},
         0,
         "МОСКВА",
         {"Берлин", "Москва"},
         {"Берлин|", "Москва|", "---", "Save these...|save", "Remove last used preset|delete"},
         1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, because layOutMenu() sorts the list it is given. The row lookups below must use
        // this sorted list, as c.list still has the old order.
        QStringList list = c.list;
        const MenuLayout layout = layOutMenu(list, c.first, c.selectName, saveText, removeText);
        // Defaults are compared as whole entries and only the presets are cut down to their names,
        // so a default that moved or changed would show.
        EXPECT_EQ(c.first == 2 ? list.first(2) + names(list.mid(2)) : names(list), c.sortedNames);
        EXPECT_EQ(describe(layout), c.rows);
        EXPECT_EQ(layout.markedRow, c.markedRow);
        EXPECT_EQ(layout.markedIndex, c.markedIndex);
        for (int row = 0; row < layout.rows.size(); ++row) {
            // Preset rows come first in the menu, so row 1 stands for index 3 when the presets
            // begin at 2. The separator, save and remove rows must give a negative index, or
            // choosing one would pick a preset. rowOfPresetIndex() has to undo the mapping
            // exactly.
            const qsizetype index = presetIndexOfRow(list, c.first, row);
            const bool presetRow = layout.rows.at(row).kind == MenuRow::Kind::Preset;
            EXPECT_EQ(index >= 0, presetRow) << "row " << row;
            if (presetRow) {
                EXPECT_EQ(index, row + c.first) << "row " << row;
                EXPECT_EQ(rowOfPresetIndex(list, c.first, index), row);
            }
        }
    }
}

// The lists hold no blank entries; should one get in, rows still find their entries.
TEST(PresetMenuLayout, ABlankEntryGetsNoRowAndRowsStillFindTheirEntries) {
    QStringList list{entry("b"), QStringLiteral("  "), entry("a")};
    const MenuLayout layout = layOutMenu(list, 0, QStringLiteral("b"), saveText, removeText);
    EXPECT_EQ(describe(layout),
              QStringList({"a|", "b|", "---", "Save these...|save", "Remove last used preset|delete"}));
    // Checked through the lookup and the name rather than a fixed index, since a blank entry can
    // break the plain sum of row and first index.
    EXPECT_EQ(name(list.at(presetIndexOfRow(list, 0, layout.markedRow))), QStringLiteral("b"));
    EXPECT_EQ(layout.markedIndex, presetIndexOfRow(list, 0, layout.markedRow));
    EXPECT_EQ(presetNames(list, 0), QStringList({"a", "b"}));
}

// Storing does not sort: "a" stored after "b" stays behind it until a menu is laid out. Of two
// names equal but for case, storing replaces the first, whereas the menu marks the later one.
TEST(PresetList, StoringReplacesTheFirstPresetOfTheNameOrAppends) {
    struct Case {
        const char* what;
        QStringList list;
        qsizetype first;
        QString stored;
        QStringList expected;
        // Where the preset now stands, counted from the start of the list, or -1 if it was not
        // stored.
        qsizetype index;
    };
    // A default's text may serve as a preset name: with two defaults, the preset named "52.139614"
    // is appended at index 2 and the default stays. A list of one entry is shorter than the first
    // preset index of 2, so it is refused and left as it was.
    const Case cases[] = {
        {"a new name is appended",
         {entry("b", "1")},
         0,
         entry("a", "2"),
         {entry("b", "1"), entry("a", "2")},
         1},
        {"a name in other case replaces and takes the new spelling",
         {entry("Studio", "1"), entry("Home", "1")},
         0,
         entry("STUDIO", "2"),
         {entry("STUDIO", "2"), entry("Home", "1")},
         0},
        {"only the first of two equal names",
         {entry("x", "1"), entry("X", "1")},
         0,
         entry("x", "2"),
         {entry("x", "2"), entry("X", "1")},
         0},
        {"Cyrillic in other case replaces",
         {entry("Дача", "1")},
         0,
         entry("ДАЧА", "2"),
         {entry("ДАЧА", "2")},
         0},
        {"the defaults are never replaced", QStringList{"52.139614", "6.2078"}, 2,
         QStringLiteral("52.139614") + sep + "1",
         QStringList{"52.139614", "6.2078", QStringLiteral("52.139614") + sep + "1"}, 2},
        {"a list without its defaults takes no preset", {"52.1"}, 2, entry("a"), {"52.1"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList list = c.list;
        EXPECT_EQ(storePreset(list, c.first, c.stored), c.index);
        EXPECT_EQ(list, c.expected);
    }
}

TEST(PresetList, RemovingTakesOnePresetAndNeverADefault) {
    // The indexes are 0 and 1 for the defaults, 2 for "Home", 3 for "home" and 4 for "Work".
    // Removing "HOME" by name thus takes index 2 and leaves "home", and index 5 is the first one
    // out of range.
    const QStringList geotags = defaults + QStringList{entry("Home"), entry("home"), entry("Work")};
    struct Case {
        const char* what;
        // Chooses between removeNamed() and removeAt(). The field the chosen function does not use
        // holds a filler, an empty name or -1.
        bool byName;
        QString name;
        qsizetype index;
        QStringList expected;
        bool removed;
    };
    const Case cases[] = {
        {"by name: the first of that name, case ignored", true, "HOME", -1,
         defaults + QStringList{entry("home"), entry("Work")}, true},
        {"by name: a default's text is no preset name", true, "52.139614", -1, geotags, false},
        {"by name: unknown", true, "Beach", -1, geotags, false},
        {"by index", false, "", 4, defaults + QStringList{entry("Home"), entry("home")}, true},
        {"by index: a default", false, "", 1, geotags, false},
        {"by index: beyond the last", false, "", 5, geotags, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both functions change the list in place, so each case starts from a fresh copy. A
        // refused removal must return false and also leave that copy equal to the full list.
        QStringList list = geotags;
        EXPECT_EQ(c.byName ? removeNamed(list, 2, c.name) : removeAt(list, 2, c.index), c.removed);
        EXPECT_EQ(list, c.expected);
    }
}
