/*
 * Writes and reads the preferences file through App::Preferences() in a temporary configuration
 * folder, and compares either its raw bytes or the settings it yields. The file is a run of
 * bracketed headers with one value per line; the tool paths and each recent list share a single
 * line joined by "{|}". Tests fill an App with known values, turn it into a map by name with
 * settingsOf(), and check the entries that matter with expectSettings(). The TestEnvironment comes
 * first in each test, because the file's place depends on it.
 */
#include "app/App.h"
#include "platform/Exceptions.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <sys/resource.h>

namespace {

using Settings = std::map<QString, QStringList>;

// An invisible character put before a stored line that begins with "[", so that the line is not
// read as a header.
const QString joiner(QChar(0x2060)); // the word joiner
// Also used inside a recent value: a value's own "{|}" is stored as "{", this character, "|}", so
// that reading does not split there.
const QString sep(QChar(1));         // the preset field separator

// Every setting that the preferences file holds, by name.
Settings settingsOf(const App& app) {
    // Single values become lists of one, so that all settings can be compared in the same way. The
    // three tool paths share one name because they share one line of the file, in this order.
    return {
        {"alwAdrbook", {app.alwAdrbook ? "true" : "false"}},
        {"setArtist", app.setArtist},
        {"setKeywords", app.setKeywords},
        {"setCoords", app.setCoords},
        {"setCamera", app.setCamera},
        {"setDates", app.setDates},
        {"setNumbers", app.setNumbers},
        {"setDigits", {app.setDigits}},
        {"setOwnTags", app.setOwnTags},
        {"paths", {app.pathToExiftool, app.pathToffmpeg, app.pathTodcraw}},
        {"last10docnames", app.last10docnames},
        {"last10artists", app.last10artists},
        {"last10copyrights", app.last10copyrights},
        {"last10EditEXIFdates", app.last10EditEXIFdates},
        {"last10FilenamePatterns", app.last10FilenamePatterns},
        {"last10CameraMakes", app.last10CameraMakes},
        {"last10CameraModels", app.last10CameraModels},
        {"last10EditExtraInfos", app.last10EditExtraInfos},
        {"last10LensMakes", app.last10LensMakes},
        {"last10LensModels", app.last10LensModels},
        {"last10LensFocalMins", app.last10LensFocalMins},
        {"last10LensFocalMaxs", app.last10LensFocalMaxs},
        {"last10LensApertureFMins", app.last10LensApertureFMins},
        {"last10LensApertureFMaxs", app.last10LensApertureFMaxs},
    };
}

// The marks around each value make blanks and empty pieces visible in a failure: "a", "" and " b "
// print as «a» «» « b ».
std::string shown(const QStringList& values) {
    return ("«" + values.join(QStringLiteral("» «")) + "»").toStdString();
}

// Settings missing from the expected map are not compared, so a case lists just what it is about.
// A name that settingsOf() does not know fails instead of being skipped.
void expectSettings(const App& app, const Settings& expected, const std::string& where) {
    const Settings actual = settingsOf(app);
    for (const auto& [name, values] : expected) {
        ASSERT_TRUE(actual.count(name)) << name.toStdString();
        EXPECT_EQ(shown(actual.at(name)), shown(values)) << where << ": " << name.toStdString();
    }
}

// Gives every setting a value of its own, so that a read shows which ones it changed.
void fillEverySetting(App& app) {
    // False, because a read that finds no value for it sets it to true; the change can then be
    // seen.
    app.alwAdrbook = false;
    app.setArtist = {"old artist"};
    app.setKeywords = {"old keyword"};
    app.setCoords = {"1.5", "2.5"};
    app.setCamera = {"old camera"};
    // Seven dates here and eight numbers below, each one short of the length to which reading
    // fills these lists. A saved and reread App therefore gains a "7-" and an "8-".
    app.setDates = {"0-A", "1-B", "2-C", "3-D", "4-E", "5-F", "6-G"};
    app.setNumbers = {"0-N", "1-O", "2-P", "3-Q", "4-R", "5-S", "6-T", "7-U"};
    // Differs from "0-3", the value a read falls back to.
    app.setDigits = "1-4";
    app.setOwnTags = {"old tag"};
    app.pathToExiftool = "\"/old/exiftool\"";
    app.pathToffmpeg = "\"/old/ffmpeg\"";
    app.pathTodcraw = "\"/old/dcraw\"";
    // Two values each, so that a list kept by a read can be told from one that was emptied or
    // replaced.
    for (QStringList* list :
         {&app.last10docnames, &app.last10artists, &app.last10copyrights, &app.last10EditEXIFdates,
          &app.last10FilenamePatterns, &app.last10CameraMakes, &app.last10CameraModels,
          &app.last10EditExtraInfos, &app.last10LensMakes, &app.last10LensModels, &app.last10LensFocalMins,
          &app.last10LensFocalMaxs, &app.last10LensApertureFMins, &app.last10LensApertureFMaxs})
        *list = {"old", "older"};
}

QString prefsPath(const TestEnvironment& env) {
    return env.config() + QStringLiteral("/kst-prefs.ini");
}

// The file is opened without text mode, so carriage returns, NULs and broken layouts reach the
// disk exactly as given. It is closed when the function returns, before App reads it.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file that is missing or cannot be opened gives no bytes, so comparing with a text that is not
// empty also proves that the file exists.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The number before the dash is part of the stored value and is compared with it.
const QStringList defaultDates{
    "0-DateTimeOriginal",       "1-CreateDate", "2-DateTimeDigitized", "3-GPSDateTime",
    "4-SubSecDateTimeOriginal", "5-ModifyDate", "6-FileModifyDate"};
const QStringList defaultNumbers{
    "0-SequenceNumber",         "1-ImageNumber", "2-ImageCount",         "3-ShutterCount",
    "4-ShotNumberSincePowerUp", "5-SubSecTime",  "6-SubSecTimeOriginal", "7-SubSecTimeDigitized"};

// What reading gives from a file without presets, coordinates, preferred tags, paths or recent values,
// on top of the settings of fillEverySetting().
Settings readWithoutEntries(const QStringList& dates, const QStringList& numbers, const QString& digits) {
    // Presets are emptied, coordinates get their defaults, and paths and recent values stay as
    // they were. Dates, numbers and digits are parameters because a freshly written file of
    // defaults and an empty file differ in them: the first gives padded orders and "3-6", the
    // second unpadded ones and "0-3".
    return {{"alwAdrbook", {"true"}},
            {"setArtist", {}},
            {"setKeywords", {}},
            {"setCamera", {}},
            {"setOwnTags", {}},
            {"setCoords", {"52.139614", "6.2078"}},
            {"setDates", dates},
            {"setNumbers", numbers},
            {"setDigits", {digits}},
            {"paths", {"\"/old/exiftool\"", "\"/old/ffmpeg\"", "\"/old/dcraw\""}},
            {"last10docnames", {"old", "older"}}};
}

// The exact bytes written when no file exists. They differ from what a save writes: there is a
// [rename_patterns] section, [paths] comes before [owntags], and the recent sections have no value
// line. Of the four digits lines the last one counts on reading.
const QByteArray fileOfDefaults =
    "\n[artist]\n"
    "\n[keyword]\n"
    "\n[adrbook]\n1\n"
    "\n[coordinate]\n52.139614\n6.2078\n"
    "\n[camera]\n"
    "\n[dates_order]\n0-DateTimeOriginal\n1-CreateDate\n2-DateTimeDigitized\n"
    "3-GPSDateTime\n4-SubSecDateTimeOriginal\n5-ModifyDate\n6-FileModifyDate\n7-\n"
    "\n[numbers_order]\n0-SequenceNumber\n1-ImageNumber\n2-ImageCount\n"
    "3-ShutterCount\n4-ShotNumberSincePowerUp\n8-\n8-\n8-\n8-\n"
    "\n[numbers_digits]\n0-3\n1-4\n2-5\n3-6\n"
    "\n[paths]\n"
    "\n[owntags]\n"
    "\n[rename_patterns]\n"
    "\n[last10docnames]\n"
    "\n[last10artists]\n"
    "\n[last10copyrights]\n"
    "\n[last10EditEXIFdates]\n"
    "\n[last10FilenamePatterns]\n"
    "\n[last10CameraMakes]\n"
    "\n[last10CameraModels]\n"
    "\n[last10EditExtraInfos]\n"
    "\n[last10LensMakes]\n"
    "\n[last10LensModels]\n"
    "\n[last10LensFocalMins]\n"
    "\n[last10LensFocalMaxs]\n"
    "\n[last10LensApertureFMins]\n"
    "\n[last10LensApertureFMaxs]\n"
    "\n[--]\n"
    "\n";

} // namespace

TEST(PreferencesFile, FreshFolderGetsFileOfDefaultsAndReadsItBack) {
    TestEnvironment env;
    QDir(env.config()).removeRecursively(); // the preferences folder itself is made when missing
    App app;
    fillEverySetting(app);
    app.Preferences(PreferencesAction::Read);

    // Reading a missing file creates it, so the bytes are checked before the settings that were
    // read back from it.
    EXPECT_EQ(readBytes(prefsPath(env)), fileOfDefaults);
    // The file's own order lines count, not the full default lists: five numbers followed by four
    // "8-" make nine, and seven dates followed by one "7-" make eight.
    Settings expected =
        readWithoutEntries(defaultDates + QStringList{"7-"},
                           defaultNumbers.first(5) + QStringList{"8-", "8-", "8-", "8-"}, "3-6");
    // A fresh file gives no values for these, so they keep what they held.
    expected["last10LensApertureFMaxs"] = {"old", "older"};
    expectSettings(app, expected, "fresh file");
}

TEST(PreferencesFile, ReadingRules) {
    struct Case {
        const char* name;
        QByteArray file;
        Settings expected;
    };
    // What fillEverySetting() puts into each recent list; an empty value line must leave it there.
    const QStringList previous{"old", "older"};
    // Each case pins one rule of the reader. A repeated section goes on collecting values in
    // presets, while for single values and recent lists the last line wins. Address book lines
    // count as true when they are exactly "1". Digits lines with a trailing blank or a two-digit
    // row give "0-3". One date line is filled up with seven "7-" to eight entries and one number
    // line with eight "8-" to nine, but longer orders are not cut. A word joiner is dropped at the
    // start of a line when "[" follows it, so the one before "Zoo" stays.
    const Case cases[] = {
        {"headers ignore letter case",
         "\n[ARTIST]\nA1\n[Keyword]\nK1\n",
         {{"setArtist", {"A1"}}, {"setKeywords", {"K1"}}}},
        {"a header with a blank after it is no header",
         "\n[artist]\na\n[keyword] \nb\n",
         {{"setArtist", {"a", "b"}}, {"setKeywords", {}}}},
        {"a header with a blank before it is a value",
         "\n[artist]\n [keyword]\n",
         {{"setArtist", {" [keyword]"}}}},
        {"lines before the first header and after the end marker are ignored",
         "before\n\n[artist]\na\n[--]\nafter\n\n[artist]\nb\n",
         {{"setArtist", {"a", "b"}}}},
        {"an unknown header goes on with the section before it",
         "\n[owntags]\nt1\n\n[rename_patterns]\nt2\n",
         {{"setOwnTags", {"t1", "t2"}}}},
        {"adrbook 1", "\n[adrbook]\n1\n", {{"alwAdrbook", {"true"}}}},
        {"adrbook 0", "\n[adrbook]\n0\n", {{"alwAdrbook", {"false"}}}},
        {"adrbook other text", "\n[adrbook]\nyes\n", {{"alwAdrbook", {"false"}}}},
        {"adrbook 1 with blanks", "\n[adrbook]\n 1\n[adrbook]\n1 \n", {{"alwAdrbook", {"false"}}}},
        {"adrbook last line wins", "\n[adrbook]\n0\n1\n", {{"alwAdrbook", {"true"}}}},
        {"adrbook without a value line", "\n[adrbook]\n\n[artist]\n", {{"alwAdrbook", {"true"}}}},
        {"digits 1-4", "\n[numbers_digits]\n1-4\n", {{"setDigits", {"1-4"}}}},
        {"digits last line wins", "\n[numbers_digits]\n1-4\n2-5\n", {{"setDigits", {"2-5"}}}},
        {"digits with a blank after", "\n[numbers_digits]\n1-4 \n", {{"setDigits", {"0-3"}}}},
        {"digits two-digit row", "\n[numbers_digits]\n10-4\n", {{"setDigits", {"0-3"}}}},
        {"digits without a value line", "\n[numbers_digits]\n", {{"setDigits", {"0-3"}}}},
        {"paths of separators alone", "\n[paths]\n{|}{|}\n", {{"paths", {"", "", ""}}}},
        {"paths without separator",
         "\n[paths]\n\"/usr/bin/exiftool\"\n",
         {{"paths", {"\"/usr/bin/exiftool\"", "", ""}}}},
        {"paths untrimmed, further pieces ignored",
         "\n[paths]\n \"/a b/e\" {|}\"/f\"{|}\"/d\"{|}\"/x\"\n",
         {{"paths", {" \"/a b/e\" ", "\"/f\"", "\"/d\""}}}},
        {"recent with empty pieces",
         "\n[last10docnames]\na{|}{|} b \n",
         {{"last10docnames", {"a", "", " b "}}}},
        {"recent with separators alone", "\n[last10LensModels]\n{|}\n", {{"last10LensModels", {"", ""}}}},
        {"recent empty line keeps the list",
         "\n[last10artists]\n\n[last10copyrights]\nc\n",
         {{"last10artists", previous}, {"last10copyrights", {"c"}}}},
        {"recent last line wins", "\n[last10CameraMakes]\na\nb{|}c\n", {{"last10CameraMakes", {"b", "c"}}}},
        {"values kept untrimmed or trimmed by section",
         "\n[artist]\n a \n[keyword]\n k \n[coordinate]\n 1 \n 2 \n[camera]\n c \n[owntags]\n t \n"
         "[dates_order]\n d \n[numbers_order]\n n \n",
         {{"setArtist", {" a "}},
          {"setKeywords", {" k "}},
          {"setCoords", {" 1 ", " 2 "}},
          {"setCamera", {"c"}},
          {"setOwnTags", {"t"}},
          {"setDates", {" d ", "7-", "7-", "7-", "7-", "7-", "7-", "7-"}},
          {"setNumbers", {" n ", "8-", "8-", "8-", "8-", "8-", "8-", "8-", "8-"}}}},
        {"one coordinate line gets the default longitude after it",
         "\n[coordinate]\n1.5\n",
         {{"setCoords", {"1.5", "6.2078"}}}},
        {"long tag orders are kept whole",
         "\n[dates_order]\n0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n[numbers_order]\n0\n1\n2\n3\n4\n5\n6\n7\n8\n",
         {{"setDates", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
          {"setNumbers", {"0", "1", "2", "3", "4", "5", "6", "7", "8"}}}},
        {"CR-only line ends",
         "\r[artist]\ra\rb\r[keyword]\rk\r",
         {{"setArtist", {"a", "b"}}, {"setKeywords", {"k"}}}},
        {"CR LF line ends",
         "\r\n[artist]\r\n\xc3\xa9t\xc3\xa9\r\n\r\n[paths]\r\n\"/e\"{|}{|}\"/d\"\r\n",
         {{"setArtist", {"été"}}, {"paths", {"\"/e\"", "", "\"/d\""}}}},
        {"empty existing file", "", readWithoutEntries(defaultDates, defaultNumbers, "0-3")},
        {"an older preset entry behind the word joiner",
         "\n[artist]\n" + joiner.toUtf8() +
             "[2024] Alps\x01"
             "Ann\n" +
             joiner.toUtf8() + "Zoo\n[coordinate]\n1\n2\n" + joiner.toUtf8() +
             "[Дача]\x01"
             "55.7\x01"
             "37.6\n",
         {{"setArtist", {"[2024] Alps" + sep + "Ann", joiner + "Zoo"}},
          {"setCoords", {"1", "2", "[Дача]" + sep + "55.7" + sep + "37.6"}}}},
        {"word joiners and brackets elsewhere in a line",
         "\n[last10artists]\nAnn " + joiner.toUtf8() + "[x]{|}" + joiner.toUtf8() + joiner.toUtf8() + "y\n",
         {{"last10artists", {"Ann " + joiner + "[x]", joiner + joiner + "y"}}}},
    };
    // One folder serves all cases, since each case overwrites the whole file before it is read.
    TestEnvironment env;
    for (const Case& c : cases) {
        writeBytes(prefsPath(env), c.file);
        // A new App per case, filled with old values, shows whether a section replaced, emptied or
        // kept its setting.
        App app;
        fillEverySetting(app);
        app.Preferences(PreferencesAction::Read);
        expectSettings(app, c.expected, c.name);
        EXPECT_EQ(readBytes(prefsPath(env)), c.file) << c.name << ": reading leaves an existing file alone";
    }
}

TEST(PreferencesFile, SaveWritesTheSavedLayout) {
    TestEnvironment env;
    App app;
    app.alwAdrbook = false;
    // Saving trims a preset and leaves out one that is blank, so three entries become two lines.
    app.setArtist = {" Ann{\x01}Ann B ", "  ", "Bob"};
    app.setCoords = {"1", "2"};
    app.setOwnTags = {"Tag "};
    // A save fills the dates up to seven lines: this one entry is followed by six "7-".
    app.setDates = {"0-A"};
    // Nine entries, of which a save writes the first eight; "8-V" is not in the expected file.
    app.setNumbers = {"0-N", "1-O", "2-P", "3-Q", "4-R", "5-S", "6-T", "7-U", "8-V"};
    app.setDigits = "0-3";
    app.pathToExiftool = "\"/usr/bin/exiftool\"";
    // The empty second value must keep its place between two separators, and the "{|}" within the
    // last value must not look like a third kind of gap between values, so it is stored with the
    // field separator inside it.
    app.last10docnames = {"doc", "", "doc 2", "a{|}b"};
    app.Preferences(PreferencesAction::Save);

    // Written out byte by byte, since other tests rely on details of it. A recent list without
    // values still gets an empty line, which the reader passes over without changing its list. The
    // end marker is the one header without an empty line of its own before it.
    const QByteArray expected = "\n[artist]\nAnn{\x01}Ann B\nBob\n"
                                "\n[keyword]\n"
                                "\n[adrbook]\n0\n"
                                "\n[coordinate]\n1\n2\n"
                                "\n[camera]\n"
                                "\n[dates_order]\n0-A\n7-\n7-\n7-\n7-\n7-\n7-\n"
                                "\n[numbers_order]\n0-N\n1-O\n2-P\n3-Q\n4-R\n5-S\n6-T\n7-U\n"
                                "\n[numbers_digits]\n0-3\n"
                                "\n[owntags]\nTag\n"
                                "\n[paths]\n\"/usr/bin/exiftool\"{|}{|}\n"
                                "\n[last10docnames]\ndoc{|}{|}doc 2{|}a{\x01|}b\n"
                                "\n[last10artists]\n\n"
                                "\n[last10copyrights]\n\n"
                                "\n[last10EditEXIFdates]\n\n"
                                "\n[last10FilenamePatterns]\n\n"
                                "\n[last10CameraMakes]\n\n"
                                "\n[last10CameraModels]\n\n"
                                "\n[last10EditExtraInfos]\n\n"
                                "\n[last10LensMakes]\n\n"
                                "\n[last10LensModels]\n\n"
                                "\n[last10LensFocalMins]\n\n"
                                "\n[last10LensFocalMaxs]\n\n"
                                "\n[last10LensApertureFMins]\n\n"
                                "\n[last10LensApertureFMaxs]\n\n"
                                "[--]\n"
                                "\n";
    EXPECT_EQ(readBytes(prefsPath(env)), expected);
}

TEST(PreferencesFile, SaveThenReadGivesTheSettingsBack) {
    TestEnvironment env;
    App saved;
    fillEverySetting(saved);
    // True is also what a file without a value gives, so false proves that the setting itself was
    // stored.
    saved.alwAdrbook = false;
    // The second preset ends in an empty field, and its trailing separator has to survive the
    // trimming of the line.
    saved.setArtist = {"Ann\x01"
                       "Ann B\x01"
                       "(c) Ann",
                       "Bob\x01"
                       "Bob\x01"};
    // The first two entries are the default coordinates and the third is a preset with its own
    // fields; position alone tells them apart.
    saved.setCoords = {"48.85", "2.35",
                       "Paris\x01"
                       "48.85\x01"
                       "2.35\x01"
                       "Rue\x01"
                       "35"};
    saved.last10LensModels = {"a"};
    saved.Preferences(PreferencesAction::Save);
    const Settings before = settingsOf(saved);

    // A second App starts without these values, so whatever it holds after the read came from the
    // file.
    App read;
    read.Preferences(PreferencesAction::Read);
    Settings expected = before;
    // Seven dates and eight numbers were saved, and reading fills them to eight and nine.
    expected["setDates"] << "7-";
    expected["setNumbers"] << "8-";
    expectSettings(read, expected, "read after save");
}

TEST(PreferencesFile, ActionDecides) {
    TestEnvironment env;
    App app;
    fillEverySetting(app);
    // Creating and filling an App writes nothing; the file appears with the save.
    EXPECT_FALSE(QFile::exists(prefsPath(env)));

    app.Preferences(PreferencesAction::Save);
    EXPECT_TRUE(QFile::exists(prefsPath(env)));
    App reader;
    reader.Preferences(PreferencesAction::Read);
    EXPECT_EQ(reader.setArtist, QStringList{"old artist"});
}

TEST(PreferencesFile, FailedReadThrowsAndLeavesTheSettings) {
    TestEnvironment env;
    App app;
    fillEverySetting(app);
    const Settings before = settingsOf(app);

    // The file cannot be opened: it is a folder.
    ASSERT_TRUE(QDir().mkpath(prefsPath(env)));
    // Written out instead of using EXPECT_THROW, because the error number carried by the exception
    // is checked as well.
    try {
        app.Preferences(PreferencesAction::Read);
        FAIL() << "no exception";
    } catch (const platform::IOException& error) {
        EXPECT_NE(error.ErrorNumber, 0);
    }
    Settings expected = before;
    // A failed read does change this one setting: it is set to true before the file is opened. All
    // others must keep their old values.
    expected["alwAdrbook"] = {"true"};
    expectSettings(app, expected, "after a failed open");

    // The file of defaults cannot be written: the preferences folder lies below a plain file.
    writeBytes(env.root() + "/plain", "x");
    // No folder can be made below a plain file, so the file counts as missing and writing the
    // defaults is what fails.
    env.setVariable("XDG_CONFIG_HOME", (env.root() + "/plain/config").toUtf8());
    // Set back to false, so that the second failure has to turn it to true again and cannot pass
    // on the result of the first.
    app.alwAdrbook = false;
    EXPECT_THROW(app.Preferences(PreferencesAction::Read), platform::IOException);
    expectSettings(app, expected, "after a failed write of the defaults");
}

TEST(PreferencesFile, FailedSaveThrowsAndKeepsTheOldFile) {
    TestEnvironment env;
    App app;
    // Reading in an empty folder creates the file of defaults, which is the old file that the
    // failed save has to preserve.
    app.Preferences(PreferencesAction::Read);
    const QByteArray old = readBytes(prefsPath(env));
    ASSERT_EQ(old, fileOfDefaults);

    // The disk fills up while the new file is written (root ignores file modes, not file size limits).
    for (int i = 0; i < 2000; ++i)
        app.setKeywords << QStringLiteral("keyword preset number %1").arg(i);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Lowers just the soft limit and keeps the hard one, so that the old limit can be restored
    // without privileges. The 2000 keyword lines take at least 24 bytes each, 48000 in all, far
    // more than 4096.
    const rlimit small{4096, saved.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, which the save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int errorNumber = 0;
    try {
        app.Preferences(PreferencesAction::Save);
    } catch (const platform::IOException& error) {
        // Kept for later, because the limit applies to the whole process and should be lifted
        // before anything is checked or reported.
        errorNumber = error.ErrorNumber;
    }
    // Limit and signal handler are put back before the first expectation, so that neither test
    // output nor later tests run under them.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(errorNumber, EFBIG);
    EXPECT_EQ(readBytes(prefsPath(env)), old);
    // The folder may hold nothing but the old file, so a partly written new one must have been
    // removed.
    EXPECT_EQ(QDir(env.config()).entryList(QDir::Files), QStringList{"kst-prefs.ini"})
        << "no temporary file left";

    // The file's place is taken by a folder.
    ASSERT_TRUE(QFile::remove(prefsPath(env)));
    ASSERT_TRUE(QDir().mkpath(prefsPath(env)));
    // A regular file cannot replace a folder, so this save fails at its last step or before; the
    // folder must still be there afterwards.
    EXPECT_THROW(app.Preferences(PreferencesAction::Save), platform::IOException);
    EXPECT_TRUE(QFileInfo(prefsPath(env)).isDir());
}

// No value of any section can be taken for a header or split its line: every one reads back as the
// section saved it, and the sections after it are still there.
TEST(PreferencesFile, EveryValueOutlivesARestart) {
    using Change = void (*)(App&);
    // A case changes a filled App and lists the settings that come back different. The change is a
    // plain function pointer, so its lambda cannot capture anything.
    struct Case {
        const char* section;
        Change change;
        Settings expected; // where it differs from the saved settings: trimmed or made one line
    };
    const Case cases[] = {
        {"artist presets",
         [](App& a) {
             a.setArtist = {"[Ann] Studio" + sep + "[Ann] Studio" + sep + "(c) Ann", "Bob" + sep + "Bob"};
         },
         {}},
        {"keyword presets",
         [](App& a) {
             // Stored bare, the first two would begin the [paths] section or the end marker. The
             // third begins with a joiner of its own, which must not be taken for the one added on
             // saving.
             a.setKeywords = {"[paths]" + sep + "море, 海", "[--]" + sep + "x", joiner + "[x]"};
         },
         {}},
        {"default coordinates, then a geotag preset",
         [](App& a) {
             // The default coordinates lose the blanks around them. The preset has an empty field
             // between two separators, which must not close up, or the last field would move
             // forward by one.
             a.setCoords = {"[48.85", " [48", "Paris" + sep + "48.85" + sep + "2.35" + sep + sep + "35"};
         },
         {{"setCoords", {"[48.85", "[48", "Paris" + sep + "48.85" + sep + "2.35" + sep + sep + "35"}}}},
        {"camera presets",
         [](App& a) {
             // Trimming works on the whole line: the blanks at both ends go, while the two before
             // the separator inside the line stay.
             a.setCamera = {"[Body] 🌸" + sep + "Maker", "  [Дача]  " + sep + "x "};
         },
         {{"setCamera", {"[Body] 🌸" + sep + "Maker", "[Дача]  " + sep + "x"}}}},
        {"date order",
         [](App& a) { a.setDates = {"[0-A", " [1-B", "[dates_order]", "3-D", "4-E", "5-F", "6-G"}; },
         {}},
        {"number order",
         [](App& a) { a.setNumbers = {"[0-N", "1-O", "2-P", "3-Q", "4-R", "5-S", "6-T", "[artist]"}; },
         {}},
        {"digits", [](App& a) { a.setDigits = "[-3"; }, {}},
        {"preferred tags",
         [](App& a) {
             a.setOwnTags = {"[XMP-dc:Title]", " [Artist] ", "Кадр"};
         },
         {{"setOwnTags", {"[XMP-dc:Title]", "[Artist]", "Кадр"}}}},
        {"tool paths", [](App& a) { a.pathToExiftool = "[\"/opt/[x]/exiftool\""; }, {}},
        {"recent values of each list",
         [](App& a) {
             // Values that look like a header, are blank, begin with a joiner or end in a blank.
             // Recent values are not trimmed, so all of them have to come back exactly.
             QStringList value{"[Ann] Studio", " [48", "[paths]", "  ", joiner + "[x", "[Дача] 東京 🌸 "};
             for (QStringList* list :
                  {&a.last10docnames, &a.last10artists, &a.last10copyrights, &a.last10EditEXIFdates,
                   &a.last10FilenamePatterns, &a.last10CameraMakes, &a.last10CameraModels,
                   &a.last10EditExtraInfos, &a.last10LensMakes, &a.last10LensModels, &a.last10LensFocalMins,
                   &a.last10LensFocalMaxs, &a.last10LensApertureFMins, &a.last10LensApertureFMaxs}) {
                 *list = value;
                 // The first value stands at the start of the line, where "[" matters most. Moving
                 // the values on by one for each of the 14 lists puts each of the 6 in front at
                 // least twice.
                 value.append(value.takeFirst()); // each list begins with another of them
             }
         },
         {}},
        {"a recent list of blanks alone", [](App& a) { a.last10artists = {"  "}; }, {}},
        {"the joiner of recent values within them",
         [](App& a) {
             // Pieces such as "x{" and "|}y" stand next to each other, so their braces and bars
             // meet the real joiner. Reading must still find nine values, the last one empty.
             a.last10artists = {"Ann {|} Bob", "{|}", "x{", "|}y", "{|", "}", "{{|}}", "{|}{|}", ""};
             // Field separators within a recent value are dropped, so both forms come back as a
             // plain "{|}" with or without text around it.
             a.last10docnames = {"a{" + sep + "|}b" + sep, "{" + sep + sep + "|}"};
             a.last10LensModels = {"{|}"};
         },
         {{"last10docnames", {"a{|}b", "{|}"}}}},
        {"the joiner of recent values beside line breaks",
         [](App& a) {
             // A line break becomes one blank, and a carriage return with its line feed counts as
             // one. The blank in "{ |}" means that this text no longer equals the joiner.
             a.last10artists = {"Ann\n{|}\r\n[paths]", "{\n|}", "{|}" + sep + "\n"};
         },
         {{"last10artists", {"Ann {|} [paths]", "{ |}", "{|} "}}}},
        {"a NUL and text in other scripts in a value",
         [](App& a) {
             a.last10artists = {QStringLiteral("Ann") + QChar(0) + QStringLiteral("B Дача 東京 🙂")};
         },
         {{"last10artists", {"Ann B Дача 東京 🙂"}}}},
        {"control characters in values of every kind",
         [](App& a) {
             // Five control characters, the line break among them, which come back as five blanks
             // unless trimming removes them.
             const QString controls =
                 QString(QChar(7)) + QChar(0x1B) + QChar(0x7F) + QChar(0x9B) + QChar(u'\n');
             a.last10copyrights = {"(c)" + controls + "Ann", QString(QChar(0)), "x{" + sep + "|}" + controls};
             a.setArtist = {"Studio" + controls + "A" + sep + "Ann" + QChar(0) + "B"};
             a.setOwnTags = {"Title" + controls + "X" + QChar(0)};
             // The date order is not trimmed, so its five blanks remain, unlike those at the end
             // of a preset or a preferred tag.
             a.setDates[6] = "6-Date" + controls;
             // A path with a control character comes back empty instead of being altered into
             // another path; the two paths beside it are kept.
             a.pathToffmpeg = "\"/opt/a" + QString(QChar(0x1B)) + "b/ffmpeg\"";
         },
         {{"last10copyrights", {"(c)     Ann", " ", "x{|}     "}},
          {"setArtist", {"Studio     A" + sep + "Ann B"}},
          {"setOwnTags", {"Title     X"}},
          {"setDates", {"0-A", "1-B", "2-C", "3-D", "4-E", "5-F", "6-Date     ", "7-"}},
          {"paths", {"\"/old/exiftool\"", "", "\"/old/dcraw\""}}}},
        {"tabs in values of every kind",
         [](App& a) {
             // A tab is the control character that is kept as it is, even in a tool path.
             a.last10copyrights = {"(c)\tAnn", "\t", "\t[x]\t"};
             a.setCoords << "Home" + sep + "52.1" + sep + "6.2" + sep + "Main Street 1\tSpringfield" + sep;
             a.setOwnTags = {"Title\tX"};
             a.pathToffmpeg = "\"/opt/a\tb/ffmpeg\"";
         },
         {}},
        {"line breaks and the field separator in values",
         [](App& a) {
             // Stored as it is, this value would open a [paths] section and replace the ExifTool
             // path. The expected paths below show that they remain untouched.
             a.last10artists = {"Jane Doe\n[paths]\n/some/folder/exiftool", "John\r\nSmith" + sep};
             a.setOwnTags = {"Title\r[paths]"};
             a.setArtist = {"Ann\n[--]" + sep + "Ann" + QChar(0x2028) + "B"};
         },
         {{"last10artists", {"Jane Doe [paths] /some/folder/exiftool", "John Smith"}},
          {"setOwnTags", {"Title [paths]"}},
          {"setArtist", {"Ann [--]" + sep + "Ann B"}},
          {"paths", {"\"/old/exiftool\"", "\"/old/ffmpeg\"", "\"/old/dcraw\""}}}},
    };
    for (const Case& c : cases) {
        TestEnvironment env;
        App saved;
        fillEverySetting(saved);
        c.change(saved);
        // The expectation starts from the saved settings, then gets the two fillers, and then the
        // case's differences. A case that replaces setDates must therefore name the "7-" itself.
        Settings expected = settingsOf(saved);
        expected["setDates"] << "7-";
        expected["setNumbers"] << "8-";
        for (const auto& [name, values] : c.expected)
            expected[name] = values;
        saved.Preferences(PreferencesAction::Save);
        App read; // the next start
        read.Preferences(PreferencesAction::Read);
        expectSettings(read, expected, c.section);
    }
}

// An older or edited file may hold control characters. Reading makes each a blank, keeping the preset
// field separator only where it joins fields, and the next save writes none back: no NUL ever.
TEST(PreferencesFile, ControlCharactersOfAnEditedFileAreNotWrittenBack) {
    TestEnvironment env;
    // The text holds NULs, so its length has to be passed on; made from the bare pointer, the byte
    // array would end after "Stu". The subtracted 1 is the terminating NUL of the literal.
    static const char edited[] = "\n[artist]\nStu\0dio\x01"
                                 "Ann\x07\n"
                                 "[owntags]\nTi\x01tle\x1b\n"
                                 "[last10artists]\nAnn\0Bee{|}Zo\xc3\xab\x7f{|}x\x01y{\x01|}\xc2\x9bz\n"
                                 "[paths]\n\"/usr/bin/exif\x01tool\"\n";
    writeBytes(prefsPath(env), QByteArray(edited, sizeof edited - 1));
    App app;
    app.Preferences(PreferencesAction::Read);
    // Most control characters become blanks, but a field separator that joins no fields is
    // dropped: "Ti", separator, "tle" gives "Title", and the tool path closes up in the same way.
    // In the recent list the stored "{", separator, "|}" is turned back into "{|}" inside its
    // value and does not split it.
    expectSettings(app,
                   {{"setArtist", {"Stu dio" + sep + "Ann "}},
                    {"setOwnTags", {"Title"}},
                    {"last10artists", {"Ann Bee", "Zoë ", "xy{|} z"}},
                    {"paths", {"\"/usr/bin/exiftool\"", "", ""}}},
                   "read");
    app.Preferences(PreferencesAction::Save);
    // Collects the code of each control character in the saved file apart from line feeds, so a
    // failure tells which ones were written.
    QString controls;
    for (const QChar c : QString::fromUtf8(readBytes(prefsPath(env))))
        if (c.category() == QChar::Other_Control && c != u'\n')
            controls += QString::number(c.unicode()) + u' ';
    // The separator of the artist preset's fields and the one that keeps "{|}" within a recent value.
    EXPECT_EQ(controls, QStringLiteral("1 1 "));
}

// A line that begins with "[" is stored behind the word joiner, the very form in which files written
// before kept a preset entry so named: those read back without the joiner (see ReadingRules).
TEST(PreferencesFile, ABracketLineIsStoredAsOlderFilesKeptAPreset) {
    TestEnvironment env;
    const QByteArray wj = joiner.toUtf8();
    App app;
    app.setArtist = {"[2024] Alps" + sep + "Ann"};
    app.Preferences(PreferencesAction::Save);
    // The header is part of the searched bytes, which proves that the joiner opens the section's
    // first line and is not merely somewhere in the file.
    EXPECT_TRUE(readBytes(prefsPath(env))
                    .contains("\n[artist]\n" + wj +
                              "[2024] Alps\x01"
                              "Ann\n"));
}
