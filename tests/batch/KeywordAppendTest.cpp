// Append through the real main window: keywords typed, Append chosen, Process pressed, the real
// ExifTool on real photos, the keywords read back with ExifTool. A photo gets only the keywords it
// lacks, in IPTC and XMP alike, however often the run is repeated and however its IPTC is stored.
#include "app/App.h"
#include "app/Toolbar1.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/ListBox.h"
#include "platform/RadioButton.h"
#include "support/ExiftoolReadBack.h"
#include "support/MediaFixtures.h"
#include "support/TestEnvironment.h"
#include "support/UserInput.h"

#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using exiftool_readback::listOf;

namespace {

// How another program left a photo's keywords.
struct StoredKeywords {
    const char* name;
    QStringList keywords;  // IPTC Keywords
    QStringList subject;   // XMP Subject
    QStringList iptcStore; // how the IPTC was written: its character set
};

const QStringList kZurich{"Bern", "Zürich", "Genf"};
const QStringList kSample{"ExifTool", "Test", "IPTC"};
const QStringList kLatinOne{};                                 // no CodedCharacterSet: Windows Latin-1
const QStringList kMarkedUtf8{"-IPTC:CodedCharacterSet=UTF8"}; // UTF-8 under its marker
const QStringList kUnmarkedUtf8{"-charset", "iptc=UTF8"};      // UTF-8 without the marker

struct AppendCase {
    StoredKeywords stored;
    QString typed;
    QStringList keywordsAfter; // IPTC Keywords and XMP Subject alike
    QStringList subjectAfter = keywordsAfter;
};

// A keyword the file holds keeps its place; a new one goes where the first keyword the run also
// typed stood (ExifTool's rule for a list that items are deleted from and added to), or to the end.
const QList<AppendCase> kCases{
    {{"the sample list", kSample, kSample, kLatinOne}, "Test", kSample},
    {{"the sample list, a new keyword beside", kSample, kSample, kLatinOne},
     "Test, Neu",
     {"ExifTool", "Neu", "Test", "IPTC"}},
    {{"the sample list, only new keywords", kSample, kSample, kLatinOne},
     "Alpha, Omega",
     kSample + QStringList{"Alpha", "Omega"}},
    {{"Zürich in Latin-1", kZurich, kZurich, kLatinOne}, "Zürich", kZurich},
    {{"Zürich in UTF-8 under the marker", kZurich, kZurich, kMarkedUtf8}, "Zürich", kZurich},
    {{"Zürich in UTF-8 without the marker", kZurich, kZurich, kUnmarkedUtf8}, "Zürich", kZurich},
    // Москва is beyond Latin-1: the file's IPTC is carried over into UTF-8 in the same write.
    {{"Zürich in Latin-1, carried over to UTF-8", kZurich, kZurich, kLatinOne},
     "Zürich, Москва",
     {"Bern", "Zürich", "Москва", "Genf"}},
    {{"Zürich in UTF-8 without the marker, beside Cyrillic", kZurich, kZurich, kUnmarkedUtf8},
     "Zürich, Москва",
     {"Bern", "Zürich", "Москва", "Genf"}},
    {{"keywords only in XMP", {}, {"Bern", "Zürich"}, kLatinOne}, "Zürich", {"Zürich"}, {"Bern", "Zürich"}},
    {{"keywords only in IPTC", {"Bern", "Zürich"}, {}, kLatinOne}, "Zürich", {"Bern", "Zürich"}, {"Zürich"}},
    // A keyword the photo holds in another letter case keeps the photo's spelling.
    {{"the keyword in another letter case", {"test"}, {"test"}, kLatinOne}, "Test", {"test"}},
};

class KeywordAppend : public ::testing::Test {
  protected:
    KeywordAppend() { windowtest::readyForPlainRun(app, *window); }
    ~KeywordAppend() override { windowtest::closeForTheNextTest(*window); }

    // A photo per case, whose keywords another program wrote as the case stores them.
    QStringList photosOfEveryCase() {
        QStringList photos;
        QList<QStringList> stores;
        for (qsizetype index = 0; index < kCases.size(); ++index) {
            const StoredKeywords& stored = kCases[index].stored;
            photos << folder + QStringLiteral("/%1.jpg").arg(index);
            EXPECT_TRUE(media_fixtures::makeJpeg(photos.last()));
            QStringList store{"-q", "-q", "-overwrite_original"};
            store << stored.iptcStore;
            for (const QString& keyword : stored.keywords)
                store << "-IPTC:Keywords=" + keyword;
            for (const QString& subject : stored.subject)
                store << "-XMP-dc:Subject=" + subject;
            stores << store + QStringList{photos.last()};
        }
        EXPECT_TRUE(exiftool_readback::runCommands(stores));
        return photos;
    }

    TestEnvironment env;
    App app;
    Window1* window = Window1Instance();
    QString folder = env.folder(QStringLiteral("media"));
};

} // namespace

TEST_F(KeywordAppend, AddsOnlyTheKeywordsAPhotoLacksInIptcAndXmpAlikeRunAfterRun) {
    const QStringList photos = photosOfEveryCase();
    ASSERT_FALSE(HasFatalFailure());
    for (int run = 1; run <= 2; ++run) {
        // One Process for the photos of each typed text.
        QMap<QString, QStringList> photosByTyped;
        for (qsizetype index = 0; index < kCases.size(); ++index)
            photosByTyped[kCases[index].typed] << photos[index];
        for (auto typed = photosByTyped.cbegin(); typed != photosByTyped.cend(); ++typed) {
            SCOPED_TRACE(typed.key().toStdString() + " typed, run " + std::to_string(run));
            windowtest::processKeywords(app, *window, typed.value(), typed.key(), window->RadioAppend);
        }
        const auto tags = exiftool_readback::readTagsOfFiles(photos, {"-IPTC:Keywords", "-XMP-dc:Subject"});
        for (qsizetype index = 0; index < kCases.size(); ++index) {
            const AppendCase& c = kCases[index];
            SCOPED_TRACE(std::string(c.stored.name) + ", after run " + std::to_string(run));
            const QJsonObject& of = tags[photos[index]];
            EXPECT_EQ(listOf(of.value("IPTC:Keywords")), c.keywordsAfter);
            EXPECT_EQ(listOf(of.value("XMP-dc:Subject")), c.subjectAfter);
        }
    }
}
