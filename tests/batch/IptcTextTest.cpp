// IPTC text that a run does not change reads back as before, however the file stored it; the run's
// new text reads back right. Real ExifTool on real files, written through the batch's write path.
#include "app/App.h"
#include "batch/RunArguments.h"
#include "batch/WriteListedFile.h"
#include "support/ExiftoolReadBack.h"
#include "support/MediaFixtures.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QJsonArray>
#include <gtest/gtest.h>

using namespace batch;

namespace {

// How another program left the IPTC text in the file, and how a reader that knows it reads it.
struct StoredForm {
    const char* name;
    QStringList writeOptions;
    QByteArray storedCity; // the bytes of "Zürich" in the file
    bool marked;
    QStringList readOptions;
};

const QList<StoredForm> kStoredForms{
    {"UTF-8 with the marker", {"-IPTC:CodedCharacterSet=UTF8"}, "Z\xc3\xbcrich", true, {}},
    {"UTF-8 without the marker",
     {"-charset", "iptc=UTF8"},
     "Z\xc3\xbcrich",
     false,
     {"-charset", "iptc=UTF8"}},
    {"Latin-1", {}, "Z\xfcrich", false, {}},
};

const QJsonArray kStoredKeywords{"Müller", "København", "sea"};

// What a run does to the file's IPTC.
struct RunChange {
    const char* name;
    QString caption;          // empty: none written
    QList<OwnTagRow> ownTags; // keywords removed as an own tag
    QJsonArray keywordsAfter;
    bool writesBeyondLatin;  // text only the UTF-8 marker keeps readable
    bool inAnyOrder = false; // the added keyword may take the removed one's place
};

const QList<RunChange> kRunChanges{
    {"ASCII caption", "Harbour at dawn", {}, kStoredKeywords, false},
    {"Cyrillic caption", "Гавань на рассвете", {}, kStoredKeywords, true},
    {"keyword removed", "", {{"Keywords", "-=", "København"}}, {"Müller", "sea"}, false},
    {"Cyrillic caption and keyword removed",
     "Гавань на рассвете",
     {{"Keywords", "-=", "København"}},
     {"Müller", "sea"},
     true},
    // The removal from a Latin-1 list joins the kept values with a separator character; a typed
    // value that holds that character stays one keyword.
    {"keyword holding the list separator added and keyword removed",
     "",
     {{"Keywords", "-=", "København"}, {"Keywords", "+=", "Дача\u241Fдом"}},
     {"Müller", "sea", "Дача\u241Fдом"},
     true,
     true},
};

QStringList keywordsOf(const QJsonArray& keywords, bool sorted) {
    QStringList list;
    for (const QJsonValue& keyword : keywords)
        list << keyword.toString();
    if (sorted)
        list.sort();
    return list;
}

QStringList keywordsOf(const QJsonObject& tags, bool sorted) {
    return keywordsOf(tags.value("IPTC:Keywords").toArray(), sorted);
}

class IptcText : public ::testing::Test {
  protected:
    // A photo whose IPTC another program wrote in the given form; the bytes in the file are checked.
    QString photoStoredAs(const StoredForm& form, int row) {
        const QString path = folder + QStringLiteral("/%1-%2.jpg").arg(row).arg(form.name);
        if (!media_fixtures::makeJpeg(path))
            return {};
        const QStringList values{"-IPTC:City=Zürich", "-IPTC:By-line=José Nuñez", "-IPTC:Keywords=Müller",
                                 "-IPTC:Keywords=København", "-IPTC:Keywords=sea"};
        if (!exiftool_readback::writeTags(path, form.writeOptions + values))
            return {};
        QFile file(path);
        const bool stored = file.open(QIODevice::ReadOnly) && file.readAll().contains(form.storedCity);
        const bool marked = exiftool_readback::readTags(path).contains("IPTC:CodedCharacterSet");
        return stored && marked == form.marked ? path : QString();
    }

    TestEnvironment env;
    App app;
    QString folder = env.folder(QStringLiteral("media"));
};

} // namespace

TEST_F(IptcText, UntouchedValuesReadBackUnchangedInEveryStoredForm) {
    int row = 0;
    for (const RunChange& change : kRunChanges) {
        ++row;
        BatchForm form;
        form.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
        form.CheckBoxOverwrite = true;
        form.EditCaption = change.caption;
        form.EditOwnTags = change.ownTags;
        form.exifTags = {"keywords"};
        const RunArguments run = buildRunArguments(form);

        // One run over the three files, as the batch writes its list.
        QStringList paths;
        for (const StoredForm& stored : kStoredForms)
            paths << photoStoredAs(stored, row);
        ASSERT_FALSE(paths.contains(QString()));
        RunLog log;
        FileRunner runner(form.pathToExiftool, log);
        runner.iptcStorage().expect(paths);

        for (qsizetype index = 0; index < kStoredForms.size(); ++index) {
            const StoredForm& stored = kStoredForms[index];
            SCOPED_TRACE(std::string(change.name) + ", stored as " + stored.name);
            ASSERT_EQ(writeListedFile(paths[index], form, run, {}, false, runner), FileOutcome::Written);

            const QJsonObject tags =
                exiftool_readback::readTags(paths[index], stored.readOptions + QStringList{"-IPTC:all"});
            EXPECT_EQ(tags.value("IPTC:City"), QJsonValue("Zürich"));
            EXPECT_EQ(tags.value("IPTC:By-line"), QJsonValue("José Nuñez"));
            EXPECT_EQ(keywordsOf(tags, change.inAnyOrder),
                      keywordsOf(change.keywordsAfter, change.inAnyOrder));
            if (!change.caption.isEmpty()) {
                EXPECT_EQ(tags.value("IPTC:Caption-Abstract"), QJsonValue(change.caption));
            }
            // Text beyond Latin-1 is only readable under the UTF-8 marker; other runs leave it as it was.
            const bool markedAfter = stored.marked || change.writesBeyondLatin;
            EXPECT_EQ(tags.contains("IPTC:CodedCharacterSet"), markedAfter);
        }
    }
}
