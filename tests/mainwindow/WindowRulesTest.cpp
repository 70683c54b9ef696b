// The main window's rules that need no window: the file list, the leftover thumbnails, recent
// values, lens numbers, the own-tag check and the keyword case.

#include "app/OwnTagCheck.h"
#include "mainwindow/FileListRules.h"
#include "mainwindow/KeywordCase.h"
#include "mainwindow/LensNumbers.h"
#include "mainwindow/RecentValues.h"
#include "mainwindow/TempFiles.h"
#include "platform/KeyText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The numbers run from 0 to count - 1: stem "v" with count 10 gives v0 to v9, so an entry's number
// is also its index.
QStringList numbered(const QString& stem, int count) {
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << stem + QString::number(i);
    return list;
}

// Creates or overwrites the file with a single byte. The folder must already exist, because
// opening a file for writing does not create one.
void makeFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// The same UUID with and without its four hyphens, 36 and 32 characters long. Names built from
// either form are accepted as thumbnails below.
const QString Uuid36 = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
const QString Uuid32 = QStringLiteral("0f8fad5bd9cb469fa16570867728950e");

} // namespace

TEST(FileListRules, SortedByExactTextWithoutEmptiesOrRepeats) {
    struct Case {
        QStringList paths;
        QStringList expected;
    };
    // The comparison goes by character code and not by the rules of a language: at the first
    // differing letter a capital comes before its small form, so IMG.JPG, Img.jpg and img.jpg
    // stand in this order and remain three entries. Empty paths vanish, and an empty input gives
    // an empty result.
    const Case cases[] = {
        {{"/p/b.jpg", "/p/a.jpg"}, {"/p/a.jpg", "/p/b.jpg"}},
        {{"/p/a.jpg", "/p/b.jpg", "/p/a.jpg", "/p/a.jpg"}, {"/p/a.jpg", "/p/b.jpg"}},
        // Letter case makes two files on Linux; capitals sort first.
        {{"/p/img.jpg", "/p/IMG.JPG", "/p/Img.jpg"}, {"/p/IMG.JPG", "/p/Img.jpg", "/p/img.jpg"}},
        {{"", "/p/a.jpg", ""}, {"/p/a.jpg"}},
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filelist::sortedWithoutRepeats(c.paths), c.expected) << c.paths.join(u' ').toStdString();
}

// Paths that lead to one name of a file (through a linked folder or a linked file) are one entry, the
// path that came first; a second hard link is a name of its own; paths to no file are one only when
// their text is.
TEST(FileListRules, PathsToTheSameFileAreOneEntryByTheFirstPath) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString real = root.filePath(QStringLiteral("real")),
                  linked = root.filePath(QStringLiteral("linked"));
    // The real folder is made first, then a symbolic link to it, so real/a.jpg and linked/a.jpg
    // lead to the same file under different texts.
    ASSERT_TRUE(QDir().mkpath(real));
    ASSERT_TRUE(QFile::link(real, linked));
    makeFile(real + QStringLiteral("/a.jpg"));
    makeFile(real + QStringLiteral("/b.jpg"));
    // A link to the file itself, placed outside its folder, so that neither the folder nor the
    // file name agrees with the target.
    ASSERT_TRUE(QFile::link(real + QStringLiteral("/a.jpg"), root.filePath(QStringLiteral("alias.jpg"))));
    std::error_code failed;
    // The form with an error code does not throw, so a file system without hard links ends in a
    // readable assertion. encodeName() turns the names into the bytes that the file system uses.
    std::filesystem::create_hard_link(
        QFile::encodeName(real + QStringLiteral("/b.jpg")).toStdString(),
        QFile::encodeName(root.filePath(QStringLiteral("hard.jpg"))).toStdString(), failed);
    ASSERT_FALSE(failed) << failed.message();
    // The folder's path is known only at run time, so the table names its files relative to it.
    const auto at = [&](const char* name) { return root.filePath(QString::fromUtf8(name)); };

    struct Case {
        QStringList paths;
        QStringList expected;
    };
    // In the second case linked/a.jpg comes first, so real/a.jpg and alias.jpg fall away although
    // both lead to the same file. In the third, hard.jpg stays beside real/b.jpg while
    // linked/b.jpg goes. In the last, no file exists to compare, so just the repeated text is
    // dropped. The order of arrival decides which path survives, and sorting decides where it
    // stands: hard.jpg comes before real/b.jpg although it was given later.
    const Case cases[] = {
        {{at("real/a.jpg"), at("linked/a.jpg")}, {at("real/a.jpg")}},
        {{at("linked/a.jpg"), at("real/b.jpg"), at("real/a.jpg"), at("alias.jpg")},
         {at("linked/a.jpg"), at("real/b.jpg")}},
        {{at("real/b.jpg"), at("hard.jpg"), at("linked/b.jpg")}, {at("hard.jpg"), at("real/b.jpg")}},
        {{at("real/gone.jpg"), at("linked/gone.jpg"), at("real/gone.jpg")},
         {at("linked/gone.jpg"), at("real/gone.jpg")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filelist::sortedWithoutRepeats(c.paths), c.expected) << c.paths.join(u' ').toStdString();
}

TEST(FileListRules, OnlyAPathLongerThan90CharactersWidensTheColumn) {
    // Exactly 90 characters is the longest path that still leaves the column alone, which is
    // reported as no value instead of a width.
    const QString ninety(90, u'a');
    EXPECT_EQ(filelist::columnWidthFor({ninety, QStringLiteral("/a.jpg")}), std::nullopt);
    // The width grows with the longest path at 7 per character: 91 * 7 = 637.
    EXPECT_EQ(filelist::columnWidthFor({QString(91, u'a')}), 637);
    // Of 90, 100 and 95 characters the 100 count, 100 * 7 = 700, although that path is neither
    // first nor last.
    EXPECT_EQ(filelist::columnWidthFor({ninety, QString(100, u'b'), QString(95, u'c')}), 700);
    EXPECT_EQ(filelist::columnWidthFor({}), std::nullopt);
}

TEST(TempFiles, OnlyThePreviewsThumbnailNamesMatch) {
    // A name has to match from its first to its last character: "kst-", a UUID with all its
    // hyphens in place or with none, then ".jpg" or ".tiff". Capitals are accepted in the hex
    // digits but not in the prefix or the extension. The name ending in a line break is there
    // because "$" in a regular expression can match just before one. Replacing a by g gives a
    // character that is no hex digit, while the length stays right.
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("kst-") + Uuid36 + QStringLiteral(".jpg"), true},
        {QStringLiteral("kst-") + Uuid36 + QStringLiteral(".tiff"), true},
        {QStringLiteral("kst-") + Uuid32 + QStringLiteral(".jpg"), true},
        {QStringLiteral("kst-") + Uuid36.toUpper() + QStringLiteral(".tiff"), true},
        {QStringLiteral("kst-notes.txt"), false},
        {QStringLiteral("kst-") + Uuid36 + QStringLiteral(".JPG"), false},
        {QStringLiteral("kst-") + Uuid36 + QStringLiteral(".png"), false},
        {QStringLiteral("kst-") + Uuid36 + QStringLiteral(".jpg.bak"), false},
        {QStringLiteral("kst-") + Uuid36 + QStringLiteral(".jpg\n"), false},
        {QStringLiteral("old-kst-") + Uuid36 + QStringLiteral(".jpg"), false},
        {QStringLiteral("KST-") + Uuid36 + QStringLiteral(".jpg"), false},
        {QStringLiteral("kst-") + Uuid36.chopped(1) + QStringLiteral(".jpg"), false},
        {QStringLiteral("kst-") + Uuid32 + QStringLiteral("a.jpg"), false},
        {QStringLiteral("kst-0f8fad5bd-9cb-469f-a165-70867728950e.jpg"), false}, // hyphens misplaced
        {QStringLiteral("kst-") + QString(Uuid36).replace(u'a', u'g') + QStringLiteral(".jpg"), false},
        {QStringLiteral("kst-.jpg"), false},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(tempfiles::isLeftoverName(name), expected) << name.toStdString();
}

TEST(TempFiles, RemovesOnlyMatchingFilesDirectlyInTheFolder) {
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QString thumbnail = QStringLiteral("kst-") + Uuid36 + QStringLiteral(".jpg");
    // The second name uses the form without hyphens and the other extension, so both accepted
    // forms are tried on real files.
    const QString raw = QStringLiteral("kst-") + Uuid32 + QStringLiteral(".tiff");
    makeFile(dir.filePath(thumbnail));
    makeFile(dir.filePath(raw));
    makeFile(dir.filePath(QStringLiteral("kst-notes.txt")));
    makeFile(dir.filePath(QStringLiteral("holiday.jpg")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("sub")));
    // The same matching name one level down must survive, which shows that the search does not go
    // into subfolders.
    makeFile(dir.filePath(QStringLiteral("sub/") + thumbnail));
    // A folder whose name passes the name rule. The capitals are accepted in a UUID, so it is kept
    // for being a folder and not for its name.
    const QString folderLikeAThumbnail = QStringLiteral("kst-") + Uuid32.toUpper() + QStringLiteral(".jpg");
    ASSERT_TRUE(dir.mkpath(folderLikeAThumbnail));

    // The path is given with a closing slash, as app.pathToTemp is in the closing test. The result
    // counts the deleted files: the .jpg and the .tiff make 2.
    EXPECT_EQ(tempfiles::removeLeftovers(folder.path() + u'/'), 2);
    EXPECT_FALSE(dir.exists(thumbnail));
    EXPECT_FALSE(dir.exists(raw));
    for (const QString& kept : {QStringLiteral("kst-notes.txt"), QStringLiteral("holiday.jpg"),
                                QStringLiteral("sub/") + thumbnail, folderLikeAThumbnail})
        EXPECT_TRUE(dir.exists(kept)) << kept.toStdString();
}

// Without a folder (the start-up never got that far) the working folder is left alone.
TEST(TempFiles, AnEmptyOrMissingFolderDeletesNothing) {
    QTemporaryDir folder;
    const QString thumbnail =
        QDir(folder.path()).filePath(QStringLiteral("kst-") + Uuid36 + QStringLiteral(".jpg"));
    makeFile(thumbnail);
    const QString before = QDir::currentPath();
    // Qt takes an empty folder path for the working folder. Making the folder with a matching file
    // the working one means that a missing check for an empty path would delete that file and be
    // noticed.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    EXPECT_EQ(tempfiles::removeLeftovers(QString()), 0);
    EXPECT_EQ(tempfiles::removeLeftovers(folder.path() + QStringLiteral("/missing/")), 0);
    // The working folder belongs to the whole process. It is put back before the temporary folder
    // is removed and before other tests run.
    QDir::setCurrent(before);
    EXPECT_TRUE(QFile::exists(thumbnail));
}

TEST(RecentValues, NewFirstKnownKeepsItsPlaceAtMostOneCutPerCommit) {
    // position is the index that commit() returns, counted in the list as it stands afterwards; -1
    // means that the value is not in it.
    struct Case {
        const char* name;
        QStringList list;
        QString value;
        Qt::CaseSensitivity comparison;
        QStringList expected;
        int position;
    };
    // Ten entries are a full list. Twelve stand for a list that is already too long, which a
    // commit shortens by one entry and not down to ten at once.
    const QStringList ten = numbered(QStringLiteral("v"), 10);
    const QStringList twelve = numbered(QStringLiteral("v"), 12);
    // A new value goes to the front and then the last entry is cut: ten become eleven and end as
    // ten again, twelve become thirteen and end as twelve. A known value is not moved, and its
    // stored spelling stays, so "V3" finds v3 at index 3. With twelve entries the cut takes place
    // for a known value too; if the value is v11, the last one, it is cut away itself and the
    // result is -1. Among equal entries the last one counts, so "a" in a, b, A gives 2.
    const Case cases[] = {
        {"new into ten", ten, "new", Qt::CaseInsensitive, QStringList{"new"} + ten.mid(0, 9), 0},
        {"known, other case", ten, "V3", Qt::CaseInsensitive, ten, 3},
        {"case-sensitive: a new entry", {"%Y%m%d"}, "%y%m%d", Qt::CaseSensitive, {"%y%m%d", "%Y%m%d"}, 0},
        {"repeats: the last equal entry", {"a", "b", "A"}, "a", Qt::CaseInsensitive, {"a", "b", "A"}, 2},
        {"empty value", ten, "", Qt::CaseInsensitive, ten, -1},
        {"twelve, known", twelve, "v2", Qt::CaseInsensitive, twelve.mid(0, 11), 2},
        {"twelve, new", twelve, "new", Qt::CaseInsensitive, QStringList{"new"} + twelve.mid(0, 11), 0},
        {"twelve, the known one cut", twelve, "v11", Qt::CaseInsensitive, twelve.mid(0, 11), -1},
        {"blanks are kept", {}, " a ", Qt::CaseInsensitive, {" a "}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // commit() changes the list it is given, so it works on a copy of the constant case.
        QStringList list = c.list;
        EXPECT_EQ(recentvalues::commit(list, c.value, c.comparison), c.position);
        EXPECT_EQ(list, c.expected);
    }
}

TEST(LensNumbers, CleaningKeepsDigitsAndTheLastPointBeforeMore) {
    // A point stays if it is the last one and any character follows it. In "1.2.3" the first point
    // goes, giving "12.3"; in "12." nothing follows, giving "12". What follows is judged before
    // other characters are removed, so "1.a" keeps its point and becomes "1.". A comma is dropped
    // here like a letter, "1,5" giving "15", whereas filterKey() turns it into a point.
    const std::pair<const char*, const char*> cases[] = {
        {"1.2.3", "12.3"}, {"12.", "12"}, {"1,5", "15"}, {"f/2.8", "2.8"},   {"1.a", "1."},
        {"18", "18"},      {"", ""},      {"..5", ".5"}, {" 3.5 mm", "3.5"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(lensnumber::clean(QString::fromLatin1(text)), QString::fromLatin1(expected)) << text;
}

TEST(LensNumbers, KeysThatGoInAndKeysThatAreSwallowed) {
    // swallow says that the key must not reach the field, deselect that the chosen preset no
    // longer applies. The two are independent: Backspace reaches the field and still deselects.
    struct Case {
        const char* text;
        QString key;
        const char* textBefore; // the field's text before the key goes in
        bool swallow;
        bool deselect;
    };
    const QString enter(QChar(keytext::Enter)), ret(QChar(keytext::Return));
    const QString backspace(QChar(keytext::Backspace)), tab(QChar(keytext::Tab));
    // The two arrow keys have no named constant in this test and are given by their character
    // codes.
    const QString del(QChar(keytext::Delete)), left(QChar(28)), down(QChar(31));
    // The text is tidied before the key is judged: " 18 " loses its blanks, "1," becomes "1." and
    // "12345" is cut to "1234", so that with the new key it has at most five characters. A comma
    // counts as a point, so either is swallowed if the text already has one. Letters and blanks
    // are swallowed as well. Enter and Return pass without touching the preset.
    const Case cases[] = {
        {"", "1", "", false, false},          {" 18 ", "5", "18", false, false},
        {"1,", "5", "1.", false, false},      {"1", ",", "1", false, false},
        {"1.5", ",", "1.5", true, true},      {"1.5", ".", "1.5", true, true},
        {"12345", "6", "1234", false, false}, {"18", "a", "18", true, true},
        {"18", " ", "18", true, true},        {"18", enter, "18", false, false},
        {"18", ret, "18", false, false},      {"18", backspace, "18", false, true},
        {"18", tab, "18", false, true},       {"18", del, "18", false, true},
        {"18", left, "18", false, true},      {"18", down, "18", false, true},
    };
    for (const Case& c : cases) {
        // The key appears as its character code because several of the keys have no printable
        // form.
        SCOPED_TRACE(std::string(c.text) + " + key " + std::to_string(c.key.at(0).unicode()));
        const lensnumber::KeyVerdict verdict = lensnumber::filterKey(QString::fromLatin1(c.text), c.key);
        EXPECT_EQ(verdict.text, QString::fromLatin1(c.textBefore));
        EXPECT_EQ(verdict.swallow, c.swallow);
        EXPECT_EQ(verdict.deselectPreset, c.deselect);
    }
}

// A key typed into a selection replaces it; the rule for a key then judges what remains.
TEST(LensNumbers, AKeyTypedIntoASelectionReplacesIt) {
    struct Case {
        const char* name;
        const char* text;
        // The selection is a start and a length, not a start and an end: {2, 1} in "2.8" is the
        // "8". An empty one means that nothing is selected and the key goes in at the end.
        lensnumber::Selection selection;
        QString key;
        const char* after;    // the field's text once a key that goes in is in
        const char* selected; // what stays selected when the key does not go in
        bool swallow;
    };
    const QString backspace(QChar(keytext::Backspace)), ret(QChar(keytext::Return));
    // The selected part is taken out first and the rest is tidied. "1234" with {1, 2} leaves "14",
    // and the 5 goes in at 1: "154". "123456" with {5, 1} leaves "12345", which is cut to "1234",
    // so the place moves from 5 to 4: "12349". A point over the selected "8" of "2.8" is swallowed
    // because "2." still holds one, and then text and selection stay as they were. With Backspace
    // the blanks around " 35 " go, so the selection moves from {1, 2} to the same two digits at 0.
    const Case cases[] = {
        {"whole number", "35", {0, 2}, "5", "5", "", false},
        {"whole filled aperture", "0.0", {0, 3}, "1", "1", "", false},
        {"nothing selected: at the end", "0.0", {}, "2", "0.02", "", false},
        {"at the start", "35", {0, 1}, "2", "25", "", false},
        {"in the middle", "1234", {1, 2}, "5", "154", "", false},
        {"the only point replaced by a point", "2.8", {1, 2}, ".", "2.", "", false},
        {"a point beside a kept point", "2.8", {2, 1}, ".", "2.8", "8", true},
        {"a letter", "2.8", {0, 1}, "a", "2.8", "2", true},
        {"a comma kept, another made a point", "1,5", {2, 1}, "8", "1.8", "", false},
        {"what remains is cut to 4", "123456", {0, 1}, "9", "92345", "", false},
        {"the cut moves the place", "123456", {5, 1}, "9", "12349", "", false},
        {"blanks trimmed around", " 35 ", {0, 4}, "5", "5", "", false},
        {"a selected blank", " 35", {0, 1}, "2", "235", "", false},
        {"Backspace keeps it for the field", " 35 ", {1, 2}, backspace, "35", "35", false},
        {"Return puts the caret at the end", "35", {0, 2}, ret, "35", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const lensnumber::KeyVerdict verdict =
            lensnumber::filterKey(QString::fromLatin1(c.text), c.key, c.selection);
        // Return is named here because the verdict cannot tell it from a digit: it is neither
        // swallowed nor does it deselect, yet it adds no character.
        const bool goesIn = !verdict.swallow && !verdict.deselectPreset && c.key != ret;
        QString after = verdict.text;
        if (goesIn) {
            // For a key that goes in, the verdict's text is already without the selected part. The
            // selection left over is a bare caret position, at which the test puts the key in as
            // the field would.
            EXPECT_EQ(verdict.selection.length, 0);
            after.insert(verdict.selection.start, c.key);
        }
        EXPECT_EQ(after, QString::fromLatin1(c.after));
        // Compares the selected text itself, which stays correct when trimming has moved the
        // start. A selection of length 0 gives an empty string.
        EXPECT_EQ(verdict.text.mid(verdict.selection.start, verdict.selection.length),
                  QString::fromLatin1(c.selected));
        EXPECT_EQ(verdict.swallow, c.swallow);
    }
    // The loop sees just an empty selection for Return, not where it stands. Here the caret has to
    // be behind both digits, at 2.
    EXPECT_EQ(lensnumber::filterKey(QStringLiteral("35"), ret, {0, 2}).selection.start, 2);
}

TEST(OwnTagCheck, UnknownNamesAreMarkedKnownOnesKeepTheirText) {
    // The list of writable names is in small letters, so a typed name has to be compared without
    // regard to its case, while its own spelling is kept in the cell.
    const QStringList writable{QStringLiteral("artist"), QStringLiteral("exposuretime")};
    struct Case {
        const char* typed;
        const char* text;
        bool italic;
    };
    // Any "? " is taken out before the lookup, wherever it stands: "Foo? Bar" is looked up as
    // "FooBar" and, being unknown, gets the mark in front. That also keeps the mark from being
    // doubled. Blanks are not trimmed, so " Artist" is unknown and ends with two blanks after its
    // question mark. If nothing is left to look up, as with "" and "? ", the text stays as typed
    // and upright.
    const Case cases[] = {
        {"Foo", "? Foo", true},
        {"? Foo", "? Foo", true},
        {"ExposureTime", "ExposureTime", false},
        {"EXPOSURETIME", "EXPOSURETIME", false},
        {"exposuretime", "exposuretime", false},
        {"? ExposureTime", "? ExposureTime", false}, // found, but the kept mark still skips it
        {"Foo? Bar", "? FooBar", true},
        {" Artist", "?  Artist", true},
        {"Artist ", "? Artist ", true},
        {"", "", false},
        {"? ", "? ", false},
    };
    for (const Case& c : cases) {
        const owntags::TagCell cell = owntags::check(QString::fromLatin1(c.typed), writable);
        EXPECT_EQ(cell.text, QString::fromLatin1(c.text)) << c.typed;
        EXPECT_EQ(cell.italic, c.italic) << c.typed;
    }
}

TEST(KeywordCase, TitleCaseStartsEachWordWithACapital) {
    // A letter after a blank or a hyphen starts a word, one after an apostrophe does not:
    // "o'neill" gives "O'neill" but "rock-n-roll" gives "Rock-N-Roll". Letters inside a word are
    // made small, so "NEW YORK" becomes "New York". The accented word shows that letters outside
    // ASCII change as well, which is why the texts are read as UTF-8.
    const std::pair<const char*, const char*> cases[] = {
        {"new york, paris", "New York, Paris"},
        {"NEW YORK", "New York"},
        {"o'neill, rock-n-roll", "O'neill, Rock-N-Roll"},
        {"2024 trip, élan", "2024 Trip, Élan"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(keywordcase::titleCase(QString::fromUtf8(text)), QString::fromUtf8(expected)) << text;
    EXPECT_EQ(keywordcase::lowerCase(QStringLiteral("New York, ÉLAN")), QStringLiteral("new york, élan"));
}
