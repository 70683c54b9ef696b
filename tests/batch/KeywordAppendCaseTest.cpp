// Append through the real main window over photos that hold a typed keyword in another letter case:
// the photo keeps its own spelling and gets no second one, in IPTC and XMP alike, however its IPTC
// text is stored. The real ExifTool writes and reads back; a stand-in in front of it notes its runs.
#include "app/App.h"
#include "app/Toolbar1.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/ListBox.h"
#include "platform/RadioButton.h"
#include "platform/TextFile.h"
#include "support/ExiftoolReadBack.h"
#include "support/FakeTools.h"
#include "support/MediaFixtures.h"
#include "support/TestEnvironment.h"
#include "support/UserInput.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using exiftool_readback::listOf;

namespace {

const QStringList kLatinOne{};                                 // no CodedCharacterSet: Windows Latin-1
const QStringList kMarkedUtf8{"-IPTC:CodedCharacterSet=UTF8"}; // UTF-8 under its marker
const QStringList kUnmarkedUtf8{"-charset", "iptc=UTF8"};      // UTF-8 without the marker

struct CaseOfAppend {
    const char* name;
    QStringList keywordsBefore; // IPTC Keywords
    QStringList subjectBefore;  // XMP Subject
    QStringList iptcStore;      // how another program wrote the IPTC: its character set
    QString typed;
    QStringList keywordsAfter;
    QStringList subjectAfter;
};

// A keyword the list holds in another letter case is taken out and put back as the list spells it,
// and new keywords go where the first of them stood, as for a keyword the list holds as typed.
const QList<CaseOfAppend> kCases{
    {"Latin-1, one keyword in another letter case",
     {"Bern", "plage"},
     {"Bern", "plage"},
     kLatinOne,
     "Plage",
     {"Bern", "plage"},
     {"Bern", "plage"}},
    {"Latin-1, keywords in other letter cases beside a new one",
     {"Bern", "plage", "Zürich"},
     {"Bern", "plage", "Zürich"},
     kLatinOne,
     "PLAGE, Neu, zürich",
     {"Bern", "Neu", "plage", "Zürich"},
     {"Bern", "Neu", "plage", "Zürich"}},
    {"Latin-1, carried over to UTF-8 for a new keyword beyond it",
     {"zürich", "Bern"},
     {"zürich", "Bern"},
     kLatinOne,
     "Zürich, Москва",
     {"zürich", "Москва", "Bern"},
     {"zürich", "Москва", "Bern"}},
    {"UTF-8 without the marker, letters beyond ASCII",
     {"ÉTÉ", "Genf"},
     {"ÉTÉ", "Genf"},
     kUnmarkedUtf8,
     "été, Москва",
     {"ÉTÉ", "Москва", "Genf"},
     {"ÉTÉ", "Москва", "Genf"}},
    {"UTF-8 under the marker, Greek", {"Ωμέγα"}, {"Ωμέγα"}, kMarkedUtf8, "ωμέγα", {"Ωμέγα"}, {"Ωμέγα"}},
    {"each list spells it its own way", {"plage"}, {"PLAGE"}, kLatinOne, "Plage", {"plage"}, {"PLAGE"}},
    {"only XMP holds it", {}, {"plage"}, kLatinOne, "Plage", {"Plage"}, {"plage"}},
    {"the list holds it in two letter cases",
     {"plage", "PLAGE"},
     {"plage", "PLAGE"},
     kLatinOne,
     "Plage",
     {"plage", "PLAGE"},
     {"plage", "PLAGE"}},
};

class KeywordCaseRun : public ::testing::Test {
  protected:
    KeywordCaseRun() {
        windowtest::readyForPlainRun(app, *window);
        EXPECT_TRUE(fake_tools::writeScript(exiftool, "printf '%s\\n' \"$*\" >> '" + runs.toUtf8() +
                                                          "'\nexec /usr/bin/exiftool \"$@\"\n"));
        app.pathToExiftool = u'"' + exiftool + u'"';
    }
    ~KeywordCaseRun() override { windowtest::closeForTheNextTest(*window); }

    QString photoHolding(const QString& name, const QStringList& keywords, const QStringList& subject,
                         const QStringList& iptcStore) {
        const QString path = folder + u'/' + name + QStringLiteral(".jpg");
        EXPECT_TRUE(media_fixtures::makeJpeg(path));
        QStringList store = iptcStore;
        for (const QString& keyword : keywords)
            store << "-IPTC:Keywords=" + keyword;
        for (const QString& item : subject)
            store << "-XMP-dc:Subject=" + item;
        EXPECT_TRUE(exiftool_readback::writeTags(path, store));
        return path;
    }

    // The ExifTool runs so far that read the files' stored text, and those that wrote.
    std::pair<int, int> readsAndWrites() const {
        QStringList lines;
        EXPECT_TRUE(platform::readLines(runs, lines));
        const auto reads = std::count_if(lines.begin(), lines.end(),
                                         [](const QString& line) { return line.startsWith("-j "); });
        return {int(reads), int(lines.size() - reads)};
    }

    TestEnvironment env;
    App app;
    Window1* window = Window1Instance();
    QString folder = env.folder(QStringLiteral("media"));
    QString exiftool = env.folder(QStringLiteral("tools")) + QStringLiteral("/exiftool");
    QString runs = env.folder(QStringLiteral("tools")) + QStringLiteral("/runs.log");
};

} // namespace

TEST_F(KeywordCaseRun, AppendKeepsTheSpellingOfAKeywordThePhotoHoldsInAnotherLetterCaseRunAfterRun) {
    QStringList photos;
    for (qsizetype index = 0; index < kCases.size(); ++index)
        photos << photoHolding(QString::number(index), kCases[index].keywordsBefore,
                               kCases[index].subjectBefore, kCases[index].iptcStore);
    ASSERT_FALSE(HasFatalFailure());
    for (int run = 1; run <= 2; ++run) {
        for (qsizetype index = 0; index < kCases.size(); ++index) {
            SCOPED_TRACE(std::string(kCases[index].name) + ", run " + std::to_string(run));
            windowtest::processKeywords(app, *window, {photos[index]}, kCases[index].typed,
                                        window->RadioAppend);
        }
        const auto tags = exiftool_readback::readTagsOfFiles(photos, {"-IPTC:Keywords", "-XMP-dc:Subject"});
        for (qsizetype index = 0; index < kCases.size(); ++index) {
            const CaseOfAppend& c = kCases[index];
            SCOPED_TRACE(std::string(c.name) + ", after run " + std::to_string(run));
            EXPECT_EQ(listOf(tags[photos[index]].value("IPTC:Keywords")), c.keywordsAfter);
            EXPECT_EQ(listOf(tags[photos[index]].value("XMP-dc:Subject")), c.subjectAfter);
        }
    }
}

// The files' stored text is read in the run's one read of many files, not once a file.
TEST_F(KeywordCaseRun, AppendReadsTheStoredKeywordsOfAllFilesInOneExiftoolRun) {
    QStringList photos;
    for (const char* name : {"a", "b", "c"})
        photos << photoHolding(name, {"plage"}, {"plage"}, kLatinOne);

    windowtest::processKeywords(app, *window, photos, "Plage, Neu", window->RadioAppend);

    EXPECT_EQ(readsAndWrites(), std::make_pair(1, 3));
    const auto tags = exiftool_readback::readTagsOfFiles(photos, {"-IPTC:Keywords", "-XMP-dc:Subject"});
    for (const QString& photo : photos) {
        EXPECT_EQ(listOf(tags[photo].value("IPTC:Keywords")), QStringList({"Neu", "plage"}));
        EXPECT_EQ(listOf(tags[photo].value("XMP-dc:Subject")), QStringList({"Neu", "plage"}));
    }
}

// Replace writes the keywords as typed, and "or remove all keywords" clears both lists, whatever the
// photo held; neither reads the photos first.
TEST_F(KeywordCaseRun, ReplaceAndRemoveAllKeepTheirWays) {
    const QString replaced = photoHolding("replaced", {"Bern", "plage"}, {"Bern", "plage"}, kLatinOne);
    const QString cleared = photoHolding("cleared", {"plage"}, {"plage"}, kLatinOne);

    windowtest::processKeywords(app, *window, {replaced}, "Plage", window->RadioReplace);
    app.theFiles = {cleared};
    window->showFileList();
    QTest::mouseClick(window->CheckBoxRemove, Qt::LeftButton, {},
                      QPoint(8, window->CheckBoxRemove->height() / 2));
    ASSERT_TRUE(window->CheckBoxRemove->isChecked());
    QTest::mouseClick(window->Toolbar11->widgetForAction(window->Toolbar11->tbProcess), Qt::LeftButton);

    EXPECT_EQ(readsAndWrites(), std::make_pair(0, 2));
    const auto tags =
        exiftool_readback::readTagsOfFiles({replaced, cleared}, {"-IPTC:Keywords", "-XMP-dc:Subject"});
    EXPECT_EQ(listOf(tags[replaced].value("IPTC:Keywords")), QStringList{"Plage"});
    EXPECT_EQ(listOf(tags[replaced].value("XMP-dc:Subject")), QStringList{"Plage"});
    EXPECT_EQ(listOf(tags[cleared].value("IPTC:Keywords")), QStringList());
    EXPECT_EQ(listOf(tags[cleared].value("XMP-dc:Subject")), QStringList());
}
