// IPTC text that a run does not change reads back as before, however the file stored it; the run's
// new text reads back right. Real ExifTool on real files, written through the batch's write path.
#include "app/App.h"
#include "batch/IptcTags.h"
#include "batch/RunArguments.h"
#include "batch/WriteListedFile.h"
#include "platform/TextFile.h"
#include "support/ExiftoolReadBack.h"
#include "support/FakeTools.h"
#include "support/MediaFixtures.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>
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
    // A typed value holding an unusual separator character stays one keyword beside a removal from
    // a Latin-1 list.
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
    // For each row, a photo per stored form whose IPTC another program wrote in that form; the
    // bytes in the files are checked.
    void makePhotosStoredInEveryForm(qsizetype rows) {
        const QStringList values{"-IPTC:City=Zürich", "-IPTC:By-line=José Nuñez", "-IPTC:Keywords=Müller",
                                 "-IPTC:Keywords=København", "-IPTC:Keywords=sea"};
        QList<QStringList> stores;
        for (qsizetype row = 1; row <= rows; ++row) {
            photos << QStringList();
            for (const StoredForm& form : kStoredForms) {
                const QString path = folder + QStringLiteral("/%1-%2.jpg").arg(row).arg(form.name);
                ASSERT_TRUE(media_fixtures::makeJpeg(path));
                stores << QStringList{"-q", "-q", "-overwrite_original"} + form.writeOptions + values +
                              QStringList{path};
                photos.last() << path;
            }
        }
        ASSERT_TRUE(exiftool_readback::runCommands(stores));
        const auto tags = exiftool_readback::readTagsOfFiles(allPhotos());
        for (const QStringList& row : photos)
            for (qsizetype index = 0; index < kStoredForms.size(); ++index) {
                QFile file(row[index]);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                ASSERT_TRUE(file.readAll().contains(kStoredForms[index].storedCity))
                    << kStoredForms[index].name;
                ASSERT_EQ(tags[row[index]].contains("IPTC:CodedCharacterSet"), kStoredForms[index].marked);
            }
    }

    QStringList allPhotos() const {
        QStringList all;
        for (const QStringList& row : photos)
            all << row;
        return all;
    }

    // Every photo's IPTC, each read as a reader that knows its stored form reads it.
    QHash<QString, QJsonObject> readBack() const {
        QStringList readAlike, readAsUtf8;
        for (const QStringList& row : photos)
            for (qsizetype index = 0; index < kStoredForms.size(); ++index)
                (kStoredForms[index].readOptions.isEmpty() ? readAlike : readAsUtf8) << row[index];
        const QStringList iptc{"-IPTC:all"};
        QHash<QString, QJsonObject> tags = exiftool_readback::readTagsOfFiles(readAlike, iptc);
        tags.insert(
            exiftool_readback::readTagsOfFiles(readAsUtf8, QStringList{"-charset", "iptc=UTF8"} + iptc));
        return tags;
    }

    TestEnvironment env;
    App app;
    QString folder = env.folder(QStringLiteral("media"));
    QList<QStringList> photos; // by row, one per stored form
};

} // namespace

TEST_F(IptcText, UntouchedValuesReadBackUnchangedInEveryStoredForm) {
    makePhotosStoredInEveryForm(kRunChanges.size());
    ASSERT_FALSE(HasFatalFailure());
    for (qsizetype row = 0; row < kRunChanges.size(); ++row) {
        const RunChange& change = kRunChanges[row];
        BatchForm form;
        form.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
        form.CheckBoxOverwrite = true;
        form.EditCaption = change.caption;
        form.EditOwnTags = change.ownTags;
        form.exifTags = {"keywords"};
        const RunArguments run = buildRunArguments(form);

        // One run over the three files, as the batch writes its list.
        RunLog log;
        FileRunner runner(form.pathToExiftool, log);
        runner.iptcStorage().expect(photos[row]);
        for (const QString& path : photos[row]) {
            SCOPED_TRACE(change.name);
            ASSERT_EQ(writeListedFile(path, form, run, {}, false, runner), FileOutcome::Written);
        }
    }

    const QHash<QString, QJsonObject> written = readBack();
    for (qsizetype row = 0; row < kRunChanges.size(); ++row) {
        const RunChange& change = kRunChanges[row];
        for (qsizetype index = 0; index < kStoredForms.size(); ++index) {
            const StoredForm& stored = kStoredForms[index];
            SCOPED_TRACE(std::string(change.name) + ", stored as " + stored.name);
            const QJsonObject tags = written.value(photos[row][index]);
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

// The differential table: for every stored form, argument set and new text, what the run leaves in
// the file's IPTC must be what ExifTool itself makes of the same arguments once the file's IPTC is in
// UTF-8 under the marker (ExifTool's own conversion, then the arguments without any character-set
// step). A file left under a marker other than UTF-8 gets no byte that the marker forbids. The files
// go through a few ExifTool runs of many files each, so the table takes seconds.
namespace {

const QString kExiftool = QStringLiteral("/usr/bin/exiftool");

struct TableForm {
    const char* name;
    const char* fileName;
    bool holdsIptc;
    QString marker;           // the CodedCharacterSet as ExifTool shows it; empty: none
    QStringList storeOptions; // how another program wrote the IPTC, besides the marker
    QStringList readOptions;  // how a reader that knows the form reads it
};

// A marker other than UTF-8: ExifTool reads and writes the text behind it as Windows Latin-1, or
// leaves the bytes as they are for a coding it does not handle ("ESC %" but UTF-8).
const QList<TableForm> kTableForms{
    {"no IPTC", "none.jpg", false, {}, {}, {}},
    {"UTF-8 with the marker", "marked.jpg", true, "UTF8", {}, {}},
    {"UTF-8 without the marker",
     "unmarked.jpg",
     true,
     {},
     {"-charset", "iptc=UTF8"},
     {"-charset", "iptc=UTF8"}},
    {"Latin-1", "latin.jpg", true, {}, {}, {}},
    {"Latin-1 after a PNG's image data", "latin.png", true, {}, {}, {}},
    {"Latin-1 marked ESC . A", "iso.jpg", true, "ESC . A", {}, {}},
    {"Latin-1 marked ESC - B (ISO 8859-2)", "other.jpg", true, "ESC - B", {}, {}},
    {"UTF-8 marked ESC % / I (left untranslated)", "untranslated.jpg", true, "ESC % / I", {}, {}},
};

// Whether the byte means under the marker what ExifTool meant it to. ISO 8859-1 has control codes
// where Windows Latin-1 has its letters 0x80 to 0x9F; of another character set, only ASCII is sure.
bool markerAllows(const QString& marker, char byte) {
    const auto code = static_cast<unsigned char>(byte);
    if (marker == QStringLiteral("UTF8") || code < 0x80)
        return true;
    return marker == QStringLiteral("ESC . A") && code >= 0xA0;
}

const QStringList kStoredIptc{"-IPTC:City=Zürich",        "-IPTC:Sub-location=Harbour",
                              "-IPTC:By-line=José Nuñez", "-IPTC:By-line=Ann Lee",
                              "-IPTC:Keywords=Müller",    "-IPTC:Keywords=Café",
                              "-IPTC:Keywords=sea"};

// The text a case types: into the field, into an own-tag row that adds, and the stored values an
// own-tag row removes.
struct NewText {
    const char* name;
    QString field;
    QString row;
    QString removedKeyword;
    QString removedByline;
};

const QList<NewText> kNewTexts{
    {"ASCII", "Harbour", "Dock", "sea", "Ann Lee"},
    {"Latin-1 letters", "Fjällbacka", "Økern", "Café", "José Nuñez"},
    {"beyond ISO 8859-1 within Windows Latin-1", "Preis 5€ — “gut”", "„Dock“ …", "Café", "José Nuñez"},
    {"Cyrillic", "Гавань", "Дом", "Café", "José Nuñez"},
};

// AppendBesideStored: Append with a keyword the file holds typed before the case's text.
enum class KeywordField { Unused, Replace, Append, AppendBesideStored, RemoveAll };

// An own-tag row of an argument set. Without a value of its own, it takes the case's text: the text
// that a row adds, or the stored value that a row removes.
struct TableRow {
    QString tag;
    QString op;
    QString value = {};
};

struct ArgumentSet {
    const char* name;
    KeywordField keywords;
    bool artist = false;
    bool comment = false;
    QList<TableRow> rows = {};
};

const QList<ArgumentSet> kArgumentSets{
    {"keyword field on Replace", KeywordField::Replace},
    {"keyword field on Append", KeywordField::Append},
    {"keyword field on Append, a stored keyword beside", KeywordField::AppendBesideStored},
    {"keyword field on Replace, Keywords row =", KeywordField::Replace, false, false, {{"Keywords", "="}}},
    {"keyword field on Replace, Keywords row +=", KeywordField::Replace, false, false, {{"Keywords", "+="}}},
    {"keyword field on Replace, Keywords row -=", KeywordField::Replace, false, false, {{"Keywords", "-="}}},
    {"keyword field on Append, Keywords row =", KeywordField::Append, false, false, {{"Keywords", "="}}},
    {"keyword field on Append, Keywords row +=", KeywordField::Append, false, false, {{"Keywords", "+="}}},
    {"keyword field on Append, Keywords row -=", KeywordField::Append, false, false, {{"Keywords", "-="}}},
    {"keyword field on Replace, Keywords rows += and -=",
     KeywordField::Replace,
     false,
     false,
     {{"Keywords", "+="}, {"Keywords", "-="}}},
    {"all keywords removed, Keywords row +=", KeywordField::RemoveAll, false, false, {{"Keywords", "+="}}},
    {"artist field", KeywordField::Unused, true},
    {"artist field, By-line row =", KeywordField::Unused, true, false, {{"By-line", "="}}},
    {"artist field, By-line row +=", KeywordField::Unused, true, false, {{"By-line", "+="}}},
    {"artist field, By-line row -=", KeywordField::Unused, true, false, {{"By-line", "-="}}},
    {"comment field only (no IPTC tag)", KeywordField::Unused, false, true},
    // A single-value tag: "-=" deletes or replaces it only when it holds the value, "+=" of a text does
    // nothing and "+=" of a number shifts a number only.
    {"keyword field on Append, City row =", KeywordField::Append, false, false, {{"City", "="}}},
    {"keyword field on Append, City row +=", KeywordField::Append, false, false, {{"City", "+="}}},
    {"keyword field on Append, City and Sub-location rows -= their values",
     KeywordField::Append,
     false,
     false,
     {{"City", "-=", "Zürich"}, {"Sub-location", "-=", "Harbour"}}},
    {"keyword field on Append, City rows = and -= its value",
     KeywordField::Append,
     false,
     false,
     {{"City", "="}, {"City", "-=", "Zürich"}}},
    {"keyword field on Append, City rows -= another value and =",
     KeywordField::Append,
     false,
     false,
     {{"City", "-=", "Zug"}, {"City", "="}}},
    {"keyword field on Append, City rows -= its value and += a number",
     KeywordField::Append,
     false,
     false,
     {{"City", "-=", "Zürich"}, {"City", "+=", "5"}}},
};

BatchForm tableForm(const ArgumentSet& set, const NewText& text) {
    BatchForm form;
    form.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
    form.CheckBoxOverwrite = true;
    form.exifTags = {"keywords", "by-line", "city", "sub-location"};
    form.EditKeyword = set.keywords == KeywordField::Unused || set.keywords == KeywordField::RemoveAll
                           ? QString()
                           : text.field;
    if (set.keywords == KeywordField::AppendBesideStored)
        form.EditKeyword = text.removedKeyword + ", " + text.field;
    form.RadioAppend =
        set.keywords == KeywordField::Append || set.keywords == KeywordField::AppendBesideStored;
    form.CheckBoxRemove = set.keywords == KeywordField::RemoveAll;
    form.EditArtist = set.artist ? text.field : QString();
    form.EditComment = set.comment ? text.field : QString();
    for (const auto& [tag, op, value] : set.rows) {
        const QString removed = tag == QStringLiteral("Keywords") ? text.removedKeyword : text.removedByline;
        const QString typed = op == QStringLiteral("-=") ? removed : text.row;
        form.EditOwnTags << OwnTagRow{tag, op, value.isEmpty() ? typed : value};
    }
    return form;
}

struct TableCase {
    qsizetype form;
    BatchForm batchForm;
    QString name;
    QString kestrolaFile;
    QString oracleFile;
    bool writesOracle; // the first of the cases that share the oracle's file
};

// Each value read as the bytes stored, in hexadecimal after an "x".
const QStringList kReadBytes{"-charset", "iptc=UTF8", "-api", "Filter=$_=\"x\".unpack(\"H*\",$_)",
                             "-IPTC:all"};

// Moves a PNG's text chunks (where ExifTool keeps IPTC) behind its image data, as some programs
// write them.
bool moveTextChunksBehindImageData(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray png = file.readAll();
    file.close();
    QByteArray text, others;
    qsizetype end = -1;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const qsizetype length = 12 + qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray chunk = png.mid(at, length);
        const QByteArray type = chunk.mid(4, 4);
        if (type == "IEND")
            end = others.size();
        (type == "tEXt" || type == "zTXt" || type == "iTXt" ? text : others) += chunk;
        at += length;
    }
    if (text.isEmpty() || end < 0)
        return false;
    return media_fixtures::writeFile(path, png.left(8) + others.insert(end, text));
}

class IptcTable : public ::testing::Test {
  protected:
    // The table's stored forms as another program left them; the IPTC of the PNG only behind its
    // image data.
    void makeStoredForms() {
        QList<QStringList> stores;
        QStringList files;
        for (const TableForm& form : kTableForms) {
            const QString file = stored.filePath(form.fileName);
            files << file;
            ASSERT_TRUE(file.endsWith(".png") ? media_fixtures::makePng(file)
                                              : media_fixtures::makeJpeg(file));
            if (form.holdsIptc)
                stores << QStringList{"-q", "-q", "-overwrite_original"} + markerAssignment(form) +
                              form.storeOptions + kStoredIptc + QStringList{file};
        }
        ASSERT_TRUE(exiftool_readback::runCommands(stores));
        ASSERT_TRUE(moveTextChunksBehindImageData(stored.filePath("latin.png")));
        // Read as Latin-1, UTF-8 without the marker shows each of its bytes as a character.
        const auto tags = exiftool_readback::readTagsOfFiles(files, {"-IPTC:all"});
        for (const TableForm& form : kTableForms) {
            const QJsonObject& of = tags[stored.filePath(form.fileName)];
            const QJsonValue city = !form.holdsIptc              ? QJsonValue(QJsonValue::Undefined)
                                    : form.readOptions.isEmpty() ? QJsonValue("Zürich")
                                                                 : QJsonValue("ZÃ¼rich");
            ASSERT_EQ(of.value("IPTC:City"), city) << form.name;
            ASSERT_EQ(of.value("IPTC:CodedCharacterSet"), markerValue(form.marker)) << form.name;
        }
    }

    static QStringList markerAssignment(const TableForm& form) {
        return form.marker.isEmpty() ? QStringList() : QStringList{"-IPTC:CodedCharacterSet=" + form.marker};
    }

    static QJsonValue markerValue(const QString& marker) {
        return marker.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(marker);
    }

    // ExifTool's own conversion of each stored form's IPTC to UTF-8 under the marker.
    void makeConvertedForms() {
        QList<QStringList> conversions;
        for (const TableForm& form : kTableForms) {
            const QString file = converted.filePath(form.fileName);
            ASSERT_TRUE(QFile::copy(stored.filePath(form.fileName), file));
            conversions << QStringList{"-q", "-q", "-overwrite_original"} + form.readOptions +
                               QStringList{"-tagsfromfile", "@", "-IPTC:all", "-IPTC:CodedCharacterSet=UTF8",
                                           file};
        }
        ASSERT_TRUE(exiftool_readback::runCommands(conversions));
    }

    // Stored forms that ExifTool converts to the same file share the oracle's file of each case.
    QList<TableCase> makeCases() {
        QList<TableCase> cases;
        QHash<QByteArray, qsizetype> formConvertedAlike;
        for (qsizetype form = 0; form < kTableForms.size(); ++form) {
            const QString fileName = kTableForms[form].fileName;
            const QByteArray storedContent = contentOf(stored.filePath(fileName));
            const QByteArray convertedContent = contentOf(converted.filePath(fileName));
            const qsizetype oracleForm = formConvertedAlike.value(convertedContent, form);
            formConvertedAlike.insert(convertedContent, oracleForm);
            for (qsizetype set = 0; set < kArgumentSets.size(); ++set)
                for (qsizetype text = 0; text < kNewTexts.size(); ++text) {
                    const QString name = QStringLiteral("%1-%2").arg(cases.size()).arg(fileName);
                    const QString oracleName = QStringLiteral("%1-%2-%3-%4")
                                                   .arg(oracleForm)
                                                   .arg(set)
                                                   .arg(text)
                                                   .arg(kTableForms[oracleForm].fileName);
                    TableCase table{
                        form,
                        tableForm(kArgumentSets[set], kNewTexts[text]),
                        QStringLiteral("%1 | %2 | %3")
                            .arg(kTableForms[form].name, kArgumentSets[set].name, kNewTexts[text].name),
                        kestrola.filePath(name),
                        oracle.filePath(oracleName),
                        oracleForm == form};
                    EXPECT_TRUE(media_fixtures::writeFile(table.kestrolaFile, storedContent));
                    if (table.writesOracle) {
                        EXPECT_TRUE(media_fixtures::writeFile(table.oracleFile, convertedContent));
                    }
                    cases << table;
                }
        }
        return cases;
    }

    // The stored bytes of the files that the cases left under a marker other than UTF-8, and of the
    // stored forms they came from.
    QHash<QString, QJsonObject> bytesUnderOtherMarkers(const QList<TableCase>& cases,
                                                       const QHash<QString, QJsonObject>& written) const {
        QStringList files;
        for (const TableCase& table : cases) {
            const QJsonValue marker = written[table.kestrolaFile].value("IPTC:CodedCharacterSet");
            if (!marker.isUndefined() && marker != QJsonValue("UTF8"))
                files << table.kestrolaFile << stored.filePath(kTableForms[table.form].fileName);
        }
        files.removeDuplicates();
        return exiftool_readback::readTagsOfFiles(files, kReadBytes);
    }

    static QByteArray contentOf(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    TestEnvironment env;
    App app;
    const QDir stored{env.folder(QStringLiteral("media/stored"))};
    const QDir converted{env.folder(QStringLiteral("media/converted"))};
    const QDir kestrola{env.folder(QStringLiteral("media/kestrola"))};
    const QDir oracle{env.folder(QStringLiteral("media/oracle"))};
};

// The IPTC tags whose values a reader sees, without the marker and the record versions that only
// the marker's record brings.
QJsonObject iptcValues(QJsonObject tags) {
    for (const char* key : {"SourceFile", "IPTC:CodedCharacterSet", "IPTC:EnvelopeRecordVersion"})
        tags.remove(key);
    return tags;
}

std::string shown(const QJsonObject& tags) {
    return QJsonDocument(tags).toJson(QJsonDocument::Compact).toStdString();
}

// The stored bytes of each IPTC text value (the marker's own left out).
QList<QByteArray> storedValues(const QJsonObject& bytesRead) {
    QList<QByteArray> values;
    for (auto tag = bytesRead.begin(); tag != bytesRead.end(); ++tag) {
        if (tag.key() == "SourceFile" || tag.key() == "IPTC:CodedCharacterSet")
            continue;
        const QJsonArray items = tag.value().isArray() ? tag.value().toArray() : QJsonArray{tag.value()};
        for (const QJsonValue& item : items)
            values << QByteArray::fromHex(item.toString().mid(1).toLatin1());
    }
    return values;
}

// The values of a file still under the stored form's marker that hold a byte the marker forbids,
// but for those the file held before the run.
QList<QByteArray> forbiddenValues(const QString& marker, const QJsonObject& after,
                                  const QJsonObject& before) {
    const QList<QByteArray> storedBefore = storedValues(before);
    QList<QByteArray> forbidden;
    for (const QByteArray& value : storedValues(after))
        if (!std::all_of(value.begin(), value.end(), [&](char byte) { return markerAllows(marker, byte); }) &&
            !storedBefore.contains(value))
            forbidden << value;
    return forbidden;
}

} // namespace

TEST_F(IptcTable, EveryStoredFormArgumentSetAndTextEndsAsExifToolWouldWriteItInUtf8) {
    makeStoredForms();
    makeConvertedForms();
    ASSERT_FALSE(HasFatalFailure());
    const QList<TableCase> cases = makeCases();
    ASSERT_EQ(cases.size(), 704); // 8 stored forms, 22 argument sets, 4 texts

    // Kestrola's side: each file's write command as a run builds it, its IPTC storage read as a run
    // reads it. ExifTool's side: the same command without the character-set step.
    platform::Shell shell;
    IptcStorageReader storage(kExiftool, shell);
    QStringList kestrolaFiles, oracleFiles, unmarkedUtf8Files;
    for (const TableCase& table : cases) {
        const TableForm& form = kTableForms[table.form];
        kestrolaFiles << table.kestrolaFile;
        if (table.writesOracle)
            oracleFiles << table.oracleFile;
        if (!form.readOptions.isEmpty())
            unmarkedUtf8Files << table.kestrolaFile;
    }
    storage.expect(kestrolaFiles);
    QList<QStringList> kestrolaCommands, oracleCommands;
    for (const TableCase& table : cases) {
        const RunArguments run = buildRunArguments(table.batchForm);
        kestrolaCommands << writeArgumentsFor(table.kestrolaFile, table.batchForm, run, {}, false, storage);
        if (table.writesOracle)
            oracleCommands << exiftoolArguments(WriteOptions{false, true, false}, run, {}, table.oracleFile);
    }
    ASSERT_TRUE(exiftool_readback::runCommands(kestrolaCommands + oracleCommands));

    const auto written = exiftool_readback::readTagsOfFiles(kestrolaFiles + oracleFiles, {"-IPTC:all"});
    const auto writtenAsUtf8 =
        exiftool_readback::readTagsOfFiles(unmarkedUtf8Files, {"-charset", "iptc=UTF8", "-IPTC:all"});
    const auto bytesRead = bytesUnderOtherMarkers(cases, written);
    int passing = 0;
    for (const TableCase& table : cases) {
        SCOPED_TRACE(table.name.toStdString());
        const TableForm& form = kTableForms[table.form];
        const QJsonValue markerAfter = written[table.kestrolaFile].value("IPTC:CodedCharacterSet");
        // A file left in UTF-8 without the marker is read as such.
        const QJsonObject kestrolaTags =
            (markerAfter.isUndefined() && !form.readOptions.isEmpty() ? writtenAsUtf8 : written)
                .value(table.kestrolaFile);
        const QJsonObject expected = written.value(table.oracleFile);
        ASSERT_TRUE(kestrolaTags.contains("SourceFile") && expected.contains("SourceFile"));
        const bool agrees = shown(iptcValues(kestrolaTags)) == shown(iptcValues(expected));
        EXPECT_TRUE(agrees) << shown(iptcValues(kestrolaTags))
                            << "\n  oracle: " << shown(iptcValues(expected));
        // A file under a marker other than UTF-8 keeps it only while the run writes no byte it forbids.
        QList<QByteArray> forbidden;
        if (!form.marker.isEmpty() && markerAfter != QJsonValue("UTF8")) {
            EXPECT_EQ(markerAfter, markerValue(form.marker));
            forbidden = forbiddenValues(form.marker, bytesRead.value(table.kestrolaFile),
                                        bytesRead.value(stored.filePath(form.fileName)));
            EXPECT_TRUE(forbidden.isEmpty()) << "under " << form.marker.toStdString() << ": "
                                             << forbidden.first().toHex(' ').toStdString();
        }
        const bool writesNoIptcTag = !table.batchForm.EditComment.isEmpty();
        if (writesNoIptcTag) {
            // Nothing of the file's IPTC is rewritten, and a file without IPTC gets none.
            EXPECT_EQ(markerAfter, markerValue(form.marker));
            if (!form.holdsIptc) {
                EXPECT_EQ(shown(kestrolaTags), shown(QJsonObject{{"SourceFile", table.kestrolaFile}}));
            }
        }
        passing += agrees && forbidden.isEmpty() ? 1 : 0;
    }
    EXPECT_EQ(passing, cases.size());
}

// Which assignments count as writing IPTC follows the installed ExifTool's own tables: every tag it
// writes to IPTC, with or without the group, and none of the EXIF tags it writes.
TEST(IptcTags, TheTagsExifToolWritesToIptcCountAndItsExifTagsDoNot) {
    platform::Shell shell;
    shell.setMergeErrorOutput(false);
    shell.execute(kExiftool, {"-listw", "-IPTC:all", "-execute", "-listw", "-EXIF:all"});
    // Each listing is a heading line and the names.
    const QStringList listings = shell.result().split(QStringLiteral("Writable EXIF tags:"));
    ASSERT_EQ(listings.size(), 2);
    const QStringList iptc =
        listings[0].section(u'\n', 1).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    const QStringList exif = listings[1].split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    ASSERT_GT(iptc.size(), 100);
    ASSERT_GT(exif.size(), 100);
    for (const QString& tag : iptc) {
        EXPECT_TRUE(isIptcTag(tag)) << tag.toStdString();
        EXPECT_TRUE(isIptcTag("iptc:" + tag.toLower())) << tag.toStdString();
        EXPECT_FALSE(isIptcTag("XMP:" + tag)) << tag.toStdString();
    }
    for (const QString& tag : exif)
        EXPECT_FALSE(isIptcTag(tag)) << tag.toStdString();
}

// A run of many files pays for one IPTC read per hundred files of a kind. JPEG files are read
// quickly; PNG and QuickTime files, whose IPTC may follow the image data, are read to their end.
TEST(IptcStorageReads, OneReadPerHundredFilesOfAKindAndWholeFilesWhereIptcMayFollowTheImageData) {
    TestEnvironment env;
    const QString log = env.folder("tools") + "/reads.log";
    const QString exiftool = env.folder("tools") + "/exiftool";
    // Logs each read and answers that no file holds IPTC.
    ASSERT_TRUE(fake_tools::writeScript(
        exiftool, "printf '%s\\n' \"$*\" >> '" + log.toUtf8() +
                      "'\nprintf '['; sep=''\nfor a in \"$@\"; do case \"$a\" in /*) printf "
                      "'%s{\"SourceFile\":\"%s\"}' \"$sep\" \"$a\"; sep=',';; esac; done\nprintf ']\\n'\n"));
    QStringList files;
    for (int photo = 0; photo < 150; ++photo) {
        files << QStringLiteral("/photos/%1.jpg").arg(photo);
        if (photo % 50 == 0)
            files << QStringLiteral("/photos/%1.png").arg(photo)
                  << QStringLiteral("/photos/%1.MOV").arg(photo);
    }
    platform::Shell shell;
    IptcStorageReader reader(exiftool, shell);
    reader.expect(files);
    for (const QString& file : files)
        EXPECT_EQ(reader.iptcOf(file).form, IptcStorage::Plain);

    QStringList reads;
    ASSERT_TRUE(platform::readLines(log, reads));
    ASSERT_EQ(reads.size(), 3) << reads.join('\n').toStdString();
    EXPECT_TRUE(reads[0].contains(" -fast2 ") && reads[0].contains("/0.jpg") && reads[0].contains("/99.jpg"));
    EXPECT_FALSE(reads[0].contains(".png") || reads[0].contains(".MOV"));
    EXPECT_FALSE(reads[1].contains("-fast2") || reads[1].contains(".jpg"));
    EXPECT_EQ(reads[1].count(".png") + reads[1].count(".MOV"), 6);
    EXPECT_TRUE(reads[2].contains(" -fast2 ") && reads[2].contains("/100.jpg") &&
                reads[2].contains("/149.jpg"));
}

// Under every marker, the storage read takes the stored values as ExifTool itself reads them, and
// tells apart the markers under which ExifTool's bytes for new text may read as other characters:
// ISO 8859-1 (control codes for Windows Latin-1's €, — and “ ”) and any other but UTF-8.
TEST(IptcStorageReads, StoredValuesReadAsExifToolReadsThemAndTheMarkerGivesTheForm) {
    const QList<std::pair<QString, IptcStorage>> markers{
        {"UTF8", IptcStorage::MarkedUtf8},
        {"ESC . A", IptcStorage::MarkedIsoLatin},
        {"ESC - A", IptcStorage::MarkedIsoLatin},
        {"ESC ( B, ESC . A", IptcStorage::MarkedIsoLatin},
        {"ESC ( B", IptcStorage::MarkedOther},
        {"ESC - B", IptcStorage::MarkedOther},
        {"ESC $ B", IptcStorage::MarkedOther},
        {"ESC % / I", IptcStorage::MarkedOther},
        {"ESC % G, ESC ( B", IptcStorage::MarkedOther},
    };
    TestEnvironment env;
    const QDir folder(env.folder("media"));
    QStringList files;
    QList<QStringList> stores;
    for (qsizetype index = 0; index < markers.size(); ++index) {
        files << folder.filePath(QStringLiteral("%1.jpg").arg(index));
        ASSERT_TRUE(media_fixtures::makeJpeg(files.last()));
        stores << QStringList{"-q",
                              "-q",
                              "-overwrite_original",
                              "-IPTC:CodedCharacterSet=" + markers[index].first,
                              "-IPTC:City=Zürich 5€ — “gut”",
                              "-IPTC:Keywords=Müller",
                              "-IPTC:Keywords=sea",
                              files.last()};
    }
    ASSERT_TRUE(exiftool_readback::runCommands(stores));
    const auto exiftoolRead = exiftool_readback::readTagsOfFiles(files, {"-IPTC:all"});

    platform::Shell shell;
    IptcStorageReader reader(kExiftool, shell);
    reader.expect(files);
    for (qsizetype index = 0; index < markers.size(); ++index) {
        SCOPED_TRACE(markers[index].first.toStdString());
        const QJsonObject& tags = exiftoolRead[files[index]];
        ASSERT_EQ(tags.value("IPTC:CodedCharacterSet"), QJsonValue(markers[index].first));
        const StoredIptc stored = reader.iptcOf(files[index]);
        EXPECT_EQ(stored.form, markers[index].second);
        EXPECT_EQ(stored.values.value("City"), QStringList{tags.value("IPTC:City").toString()});
        EXPECT_EQ(stored.values.value("Keywords"), keywordsOf(tags, false));
    }
}

// Text as users type or paste it (line breaks, a leading "[", ExifTool's own signs "$" and "@",
// quotes, backslashes, a tab), in the run and in the file's Latin-1 IPTC, ends as ExifTool itself
// writes it once the IPTC is in UTF-8: every value stays whole and in its place. The commands run as
// argument vectors, which carry line breaks.
TEST_F(IptcTable, TextOfAnyShapeEndsAsExifToolWouldWriteIt) {
    const QString typed = "[Дом] $Title ${Keywords} @x \"q\" \\n \\\nline two\t.";
    const QString storedOdd = "[Müller]\n$City @x\\";
    const QString storedFile = stored.filePath("latin.jpg");
    ASSERT_TRUE(media_fixtures::makeJpeg(storedFile));
    ASSERT_TRUE(exiftool_readback::writeTags(
        storedFile, kStoredIptc + QStringList{"-IPTC:Keywords=" + storedOdd, "-IPTC:City=" + storedOdd}));
    const QString convertedFile = converted.filePath("latin.jpg");
    ASSERT_TRUE(QFile::copy(storedFile, convertedFile));
    ASSERT_TRUE(exiftool_readback::writeTags(
        convertedFile, {"-tagsfromfile", "@", "-IPTC:all", "-IPTC:CodedCharacterSet=UTF8"}));

    const QList<QList<OwnTagRow>> rowSets{
        {{"Keywords", "+=", typed}},
        {{"Keywords", "-=", storedOdd}, {"Keywords", "+=", typed}},
        {{"By-line", "=", typed}, {"By-line", "+=", "Ann Lee"}},
        {{"City", "-=", storedOdd}, {"City", "=", typed}},
        {{"City", "-=", storedOdd}},
    };
    // One ExifTool run writes every file, as ExifTool takes "-execute" on its command line too.
    QStringList kestrolaFiles, oracleFiles;
    QList<BatchForm> forms;
    for (qsizetype index = 0; index < rowSets.size(); ++index) {
        BatchForm form;
        form.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
        form.CheckBoxOverwrite = true;
        form.exifTags = {"keywords", "by-line", "city"};
        form.EditKeyword = QStringLiteral("Гавань");
        form.RadioAppend = true;
        form.EditArtist = typed;
        form.EditOwnTags = rowSets[index];
        forms << form;
        kestrolaFiles << kestrola.filePath(QStringLiteral("%1.jpg").arg(index));
        oracleFiles << oracle.filePath(QStringLiteral("%1.jpg").arg(index));
        ASSERT_TRUE(QFile::copy(storedFile, kestrolaFiles.last()));
        ASSERT_TRUE(QFile::copy(convertedFile, oracleFiles.last()));
    }
    platform::Shell shell;
    IptcStorageReader storage(kExiftool, shell);
    storage.expect(kestrolaFiles);
    QStringList commands;
    for (qsizetype index = 0; index < forms.size(); ++index) {
        const RunArguments run = buildRunArguments(forms[index]);
        commands << writeArgumentsFor(kestrolaFiles[index], forms[index], run, {}, false, storage)
                 << QStringLiteral("-execute")
                 << exiftoolArguments(WriteOptions{false, true, false}, run, {}, oracleFiles[index])
                 << QStringLiteral("-execute");
    }
    shell.execute(kExiftool, commands);
    ASSERT_EQ(shell.errorCode(), 0) << shell.result().toStdString();

    const auto written = exiftool_readback::readTagsOfFiles(kestrolaFiles + oracleFiles, {"-IPTC:all"});
    for (qsizetype index = 0; index < forms.size(); ++index) {
        SCOPED_TRACE(index);
        const QJsonObject kestrolaTags = written.value(kestrolaFiles[index]);
        EXPECT_TRUE(kestrolaTags.contains("IPTC:CodedCharacterSet"));
        EXPECT_EQ(shown(iptcValues(kestrolaTags)), shown(iptcValues(written.value(oracleFiles[index]))));
    }
}
