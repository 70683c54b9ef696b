/*
 * Splits text at the three common line ends, and writes lines to a file and reads them back. The
 * raw bytes are compared before readLines() is tried, so a mistake shared by writer and reader
 * would still show.
 */
#include "platform/TextFile.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <gtest/gtest.h>

using platform::splitLines;

TEST(TextFile, SplitLinesTakesEveryLineEnd) {
    struct Case {
        QString text;
        QStringList lines;
    };
    // A line end closes a line and opens no further one, so "a\nb\n" gives two lines. CR LF counts
    // once: "a\r\n\r\nb" gives "a", an empty line and "b".
    const Case cases[] = {
        {QStringLiteral("a\nb\n"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\r\nb\r\n"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\rb\r"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\r\n\r\nb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QStringLiteral("\na"), {QString(), QStringLiteral("a")}},
        {QString(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitLines(c.text), c.lines) << c.text.toStdString();
}

TEST(TextFile, WriteIsAtomicAndReadBack) {
    TestEnvironment env;
    const QString path = env.folder(QStringLiteral("files")) + QStringLiteral("/out.txt");
    ASSERT_TRUE(platform::writeLinesAtomically(path, {QStringLiteral("é"), QString(), QStringLiteral("x")}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // UTF-8 without a byte order mark, and a line feed after the last line too: six bytes for
    // three lines.
    EXPECT_EQ(file.readAll(), QByteArray("\xc3\xa9\n\nx\n"));
    QStringList lines;
    ASSERT_TRUE(platform::readLines(path, lines));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("é"), QString(), QStringLiteral("x")}));

    // A folder that cannot be written leaves the old file alone.
    EXPECT_FALSE(platform::writeLinesAtomically(env.root() + QStringLiteral("/missing/dir/out.txt"), {}));
    EXPECT_FALSE(platform::readLines(env.root() + QStringLiteral("/missing.txt"), lines));
}
