/*
 * Checks how ExifTool's list of writable tags is turned into sorted, lower-case names. One test
 * runs the real program, which must be installed at the fixed path, and checks only properties
 * that hold for a long listing. The other feeds short made-up answers to the parser and compares
 * the exact result, where nullopt means that the answer was no listing.
 */
#include "app/WritableTags.h"
#include "platform/Shell.h"

#include <gtest/gtest.h>

TEST(WritableTags, RealExiftoolListingGivesSortedLowerCaseNames) {
    platform::Shell shell;
    // The program's own listing waits 10 s; a test on a loaded machine may need longer.
    shell.setTimeOut(60000);
    shell.execute(QStringLiteral("\"/usr/bin/exiftool\""), {QStringLiteral("-listw")});
    const auto tags = parseWritableTags(shell.result());
    // Must stop here on failure, because the lines below dereference the optional.
    ASSERT_TRUE(tags.has_value());
    EXPECT_GT(tags->size(), 2000);
    QStringList sorted = *tags;
    sorted.sort();
    EXPECT_EQ(*tags, sorted);
    for (const QString& tag : *tags) {
        // ASSERT ends the test at the first bad name instead of reporting thousands of them.
        ASSERT_EQ(tag, tag.toLower());
        ASSERT_FALSE(tag.isEmpty());
        ASSERT_FALSE(tag.contains(u' ') || tag.contains(u'\r') || tag.contains(u'\n')) << tag.toStdString();
    }
    // The heading "Writable tags:" is part of the answer, and neither of its words may be left
    // among the names.
    EXPECT_FALSE(tags->contains(QStringLiteral("writable")));
    EXPECT_FALSE(tags->contains(QStringLiteral("tags:")));
    EXPECT_TRUE(tags->contains(QStringLiteral("datetimeoriginal")));
    EXPECT_TRUE(tags->contains(QStringLiteral("artist")));
}

TEST(WritableTags, AnswerShapes) {
    struct Case {
        const char* name;
        QString answer;
        std::optional<QStringList> expected;
    };
    const std::string nineBlanks(9, ' ');
    // The first word must begin with "writable" in any case and is dropped; the second is dropped
    // only if it is "tags:", so "list:" stays as a name. Line breaks and short indents leave no
    // empty items, but b, nine blanks and a give b, an empty item and a, sorted to empty, a, b.
    const Case cases[] = {
        {"CR LF lines, indented",
         QStringLiteral("Writable tags:\r\n  Artist  DateTimeOriginal\r\n      Copyright\r\n"),
         QStringList{QStringLiteral("artist"), QStringLiteral("copyright"),
                     QStringLiteral("datetimeoriginal")}},
        {"LF lines, upper case", QStringLiteral("writable tags:\nB\nA\n"),
         QStringList{QStringLiteral("a"), QStringLiteral("b")}},
        {"a run of nine blanks leaves one empty item that sorts first",
         QStringLiteral("Writable tags: b") + QString::fromStdString(nineBlanks) + QStringLiteral("a"),
         QStringList{QString(), QStringLiteral("a"), QStringLiteral("b")}},
        {"second word other than tags: stays", QStringLiteral("Writable list: B A"),
         QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("list:")}},
        {"a longer first word passes and is removed", QStringLiteral("Writables tags: X"),
         QStringList{QStringLiteral("x")}},
        {"one word", QStringLiteral("Writable"), std::nullopt},
        {"empty answer", QString(), std::nullopt},
        {"blanks only", QStringLiteral(" \r\n "), std::nullopt},
        {"a warning line first", QStringLiteral("Warning: odd\nWritable tags:\n A B\n"), std::nullopt},
        {"an error text", QStringLiteral("sh: exiftool: not found"), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseWritableTags(c.answer), c.expected) << c.name;
}
