#include "app/App.h"
#include "mainwindow/Window1.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

struct Case {
    QString input;
    QString expected;
};

std::string quoted(const QString& text) {
    return ("«" + text + "»").toStdString();
}

} // namespace

TEST(KeywordUtils, ConvertKeywords) {
    const Case cases[] = {
        {"b, a;a", "a, b"},
        {"x:y;z", "x, y, z"},
        {"a,,b", "a, b"},
        {"  holiday  ", "holiday"},
        {"sea\nsky\n\nsky", "sea, sky"},
        {"a\r\nb", "a, b"},
        {"c; b\r\na, b", "a, b, c"},
        {",;:", ""},
        {"", ""},
        // every separator, alone
        {"b\na", "a, b"},
        {"b\ra", "a, b"},
        {"b,a", "a, b"},
        {"b;a", "a, b"},
        {"b:a", "a, b"},
        {"Paris: Eiffel tower", "Eiffel tower, Paris"},
        // repeats that differ only in letter case, also when a plain code-point order would part them
        {"Sea, sea, SEA", "SEA"},
        {"b; A; B; a", "A, B"},
        {"sky, Sea, apple, Zebra", "apple, Sea, sky, Zebra"},
        {"été, Été, ete", "ete, Été"},
    };
    App app;
    for (const Case& c : cases)
        EXPECT_EQ(quoted(app.convertKeywords(c.input)), quoted(c.expected)) << quoted(c.input);
}

TEST(KeywordUtils, SplitKeywords) {
    struct SplitCase {
        QString text;
        QString separator;
        QString expected;
    };
    const SplitCase cases[] = {
        {" a , ,b ", ",", "a~\\~b"},
        {" a,", ",", "a"},
        {"ab", ",", "ab"},
        {" ab ", ",", " ab "},
        {",,", ",", ""},
        {"x;y", ",", "x;y"},
        {" a \n b ", "\n", "a~\\~b"},
        {" a \r b ", "\r", "a~\\~b"},
        {"a:b: c", ":", "a~\\~b~\\~c"},
    };
    App app;
    for (const SplitCase& c : cases)
        EXPECT_EQ(quoted(app.splitKeywords(c.text, c.separator)), quoted(c.expected))
            << quoted(c.text) << " at " << quoted(c.separator);
}

TEST(KeywordUtils, SortKeywords) {
    const Case cases[] = {
        {"c~\\~a~\\~ ~\\~a", "a, c"},
        // compared before trimming, so the second entry differs, and is then trimmed
        {"a~\\~a ", "a, a"},
        // removing the second "b" restarts the scan, where the trimmed second "a" is a repeat
        {"a~\\~a ~\\~b~\\~b", "a, b"},
        {"", ""},
        {"b~\\~B~\\~a", "a, B"},
        {"b, c", "b, c"},
    };
    App app;
    for (const Case& c : cases)
        EXPECT_EQ(quoted(app.sortKeywords(c.input)), quoted(c.expected)) << quoted(c.input);
}

TEST(KeywordUtils, ArrangeKeywordsNormalisesTheKeywordField) {
    App app;
    Window1* window = Window1Instance();

    // Ticking the box empties the field, so the text comes after it.
    window->CheckBoxRemove->setChecked(true);
    window->EditKeyword->setPlainText("b, a;a");
    app.arrangeKeywords();
    EXPECT_EQ(quoted(window->EditKeyword->toPlainText()), quoted("a, b"));
    EXPECT_FALSE(window->CheckBoxRemove->isChecked());

    // Nothing left to write: the choice to remove all keywords stays as it was.
    window->CheckBoxRemove->setChecked(true);
    window->EditKeyword->setPlainText(", ;");
    app.arrangeKeywords();
    EXPECT_EQ(quoted(window->EditKeyword->toPlainText()), quoted(""));
    EXPECT_TRUE(window->CheckBoxRemove->isChecked());

    window->EditKeyword->setPlainText("sea\nsky\nSky");
    app.arrangeKeywords();
    EXPECT_EQ(quoted(window->EditKeyword->toPlainText()), quoted("sea, Sky"));
    EXPECT_FALSE(window->CheckBoxRemove->isChecked());
    delete window;
}
