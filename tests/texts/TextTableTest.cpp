/*
 * Checks the getters of App against a sample of exact keys and English words, and the whole table
 * for its size and its keys. Getters are called through function pointers, first with the
 * program's own lookup and then with a replacement that records what it is asked. The lookup is
 * shared by the whole process, so a replacement lives in a guard that puts the former one back. A
 * changed English text has to be changed in the sample too, if it is listed there.
 */
#include "app/App.h"
#include "texts/TextLookup.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using Getter = QString (*)(const QString&);

// One row ties a getter to the key and the default it must pass on, so a getter wired to a
// neighbour's text is found.
struct TextCase {
    Getter getter;
    const char* key;
    const char* english; // UTF-8
};

// A sample across the table: plain captions, texts with a line feed, odd spellings and punctuation,
// placeholders, texts shown nowhere and twin texts with the same English words.
const TextCase kSample[] = {
    {&App::ltCancel, "App.ltCancel", "Cancel"},
    {&App::ltAbout, "App.ltAbout", "About Kestrola..."},
    {&App::ltSelect, "App.ltSelect", "Select ..."},
    {&App::ltPathPanel, "App.ltPathPanel", "Necessary Helper-tools"},
    {&App::ltPathLibraw, "App.ltPathLibraw", "Path to 'dcraw' or 'libraw'"},
    {&App::ltDragFiles, "App.ltDragFiles", "Drag images and/or movies onto this window..."},
    {&App::ltProcessedCount, "App.ltProcessedCount", "file(s) processed."},
    {&App::ltPanelTitle5, "App.ltPanelTitle5", "Other tags"},
    {&App::ltKeyword, "App.ltKeyword", "Keyword"},
    {&App::ltProcessedNone, "App.ltProcessedNone", "No files processed."},
    {&App::ltProcessedFailed, "App.ltProcessedFailed", "%1 of them failed; see the log: %2"},
    {&App::ltCheckSubSecond, "App.ltCheckSubSecond", "Incorrect subsecond / burst sequence number"},
    {&App::ltCheckPattern, "App.ltCheckPattern",
     "'Date/Time from file/folder name' is selected, but there is no pattern for Year or Month given."},
    {&App::ltInterval, "App.ltInterval", "Interval"},
    {&App::ltMsg10images, "App.ltMsg10images", "Are you sure to open more than 10 images?"},
    {&App::ltErrNoFFMPEG, "App.ltErrNoFFMPEG",
     "'ffmpeg' was not found on your system. Please install 'ffmpeg' to enable making movie-thumbnails."},
    {&App::ltErrNoDCRAW, "App.ltErrNoDCRAW",
     "'dcraw' nor 'libraw' were found on your system. Install either 'dcraw' or 'libraw' to enable making "
     "image-thumbnails from RAW-images."},
    {&App::ltErrorGeo, "App.ltErrorGeo", "Could not get coordinates. Try to reposition te pawn."},
    {&App::ltErrFilename, "App.ltErrFilename",
     "You used an invalid file name. Kestrola tried to add sequence numbers 1 thru 100 and failed."},
    {&App::ltMsgContacts, "App.ltMsgContacts",
     "To use your contacts, Kestrola must quit and you must start it again yourself. When macOS asks for it, "
     "allow access to your Contacts. If that does not work, go to System Preferences -> Privacy -> Contacts "
     "and allow Kestrola."},
    {&App::ltMsgExiftool1, "App.ltMsgExiftool1",
     "Could not find a valid EXIFtool installation. Kestrola cannot work without it and will now quit."},
    {&App::ltMsgSetfile, "App.ltMsgSetfile",
     "Apple's 'setfile' is not installed. To have correct Finder date changes, install Xcode Developer "
     "Tools."},
    {&App::ltMsgNotRenamed, "App.ltMsgNotRenamed", "'%1' could not be renamed to '%3%2'"},
    {&App::ltNewVersion, "App.ltNewVersion",
     "A new version (v%v) is available. Would like to go to the download page?"},
    {&App::ltMsgXofY, "App.ltMsgXofY", "of"},
    {&App::ltTab0Remove, "App.ltTab0Remove", "Or... remove meta data"},
    {&App::ltTab1DateTimeUse2, "App.ltTab1DateTimeUse2", "The file's 'Date created'"},
    {&App::ltTab1DateTimeUse7, "App.ltTab1DateTimeUse7", "Retrieve from Google JSON export"},
    {&App::ltTab1SetFileDate1, "App.ltTab1SetFileDate1",
     "Set the File Modify Date/Time to one of the Dates/Times above"},
    {&App::ltTab2GeotagAddr, "App.ltTab2GeotagAddr", "Put found address in 'Comment'?"},
    {&App::ltTab3LensMaxA1, "App.ltTab3LensMaxA1", "Maximum aperture at min. f"},
    {&App::ltTab4OtherHead1, "App.ltTab4OtherHead1", "EXIF / IPTC / XMP Tag Name"},
    {&App::ltTab4OtherHead2, "App.ltTab4OtherHead2", "Value"},
    {&App::ltValue, "App.ltValue", "Value"},
    {&App::ltTab0NumOrder, "App.ltTab0NumOrder", "\nEXIF image numbers search order"},
    {&App::ltTab2Info, "App.ltTab2Info",
     "Add your most used EXIF Tags here, they will always be listed first in 'Add other tags'\n(Double-click "
     "a tag in the list or type tags on a new line or separate them by a comma)"},
    {&App::ltTab1Addr, "App.ltTab1Addr", "macOS Address Book"},
    {&App::ltTab1AddrAccess, "App.ltTab1AddrAccess", "Allow access"},
    {&App::ltTab2FilterTags, "App.ltTab2FilterTags", "Filter tags"},
    {&App::ltWebPage, "App.ltWebPage", "Kestrola webpage"},
};

// Restores the program's lookup when a test that replaced it ends.
class LookupGuard {
  public:
    // Setting the function returns the one in force until then, which the guard keeps for its
    // destructor. The lambdas given to it refer to local variables of the test, so a guard must be
    // declared after those variables: it then ends before they do.
    explicit LookupGuard(texts::LookupFunction function)
        : m_previous(texts::setLookupFunction(std::move(function))) {}
    // Runs on an early return from a failed ASSERT as well, so later tests do not meet the
    // replaced lookup.
    ~LookupGuard() { texts::setLookupFunction(m_previous); }

  private:
    texts::LookupFunction m_previous;
};

// The three arguments of one lookup call, in the order in which the lookup receives them.
struct RecordedLookup {
    QString key;
    QString englishDefault;
    QString language;
};

} // namespace

TEST(TextTable, EveryGetterReturnsItsExactEnglishDefaultWithoutTranslations) {
    for (const TextCase& text : kSample) {
        SCOPED_TRACE(text.key);
        // A default argument is not part of a function pointer's type, so the language must be
        // given here. The exact comparison relies on no translator being installed at this time.
        EXPECT_EQ(text.getter(QString()), QString::fromUtf8(text.english));
    }
}

TEST(TextTable, TheTwoTextsOfTwoLinesUseOneLineFeed) {
    const QString numOrder = App::ltTab0NumOrder();
    // The first line feed opens the text, so it begins with an empty line. In the second text it
    // stands between the two sentences.
    EXPECT_EQ(numOrder.at(0), QChar(10));
    EXPECT_EQ(App::ltTab2Info().count(QChar(10)), 1);
    EXPECT_FALSE(App::ltTab2Info().contains(QChar(13)));
}

TEST(TextTable, TheTableHoldsEveryTextOnceWithItsGetterNameAsKey) {
    QStringList keys;
// The table is a list of KST_TEXT entries, and each becomes one append statement here.
// KST_TEXT(ltCancel, "Cancel") turns into an append of "App." "ltCancel", which the compiler joins
// to App.ltCancel; the English words are dropped.
#define KST_TEXT(name, english) keys.append(QStringLiteral("App." #name));
#include "texts/TextTable.inc"
#undef KST_TEXT
    // The number of entries in the table, to be raised or lowered with it.
    EXPECT_EQ(keys.size(), 173);
    // removeDuplicates returns how many entries it took out, so 0 means that no name comes twice.
    EXPECT_EQ(keys.removeDuplicates(), 0);
    for (const QString& key : keys)
        EXPECT_TRUE(key.startsWith(QStringLiteral("App.lt"))) << key.toStdString();
}

TEST(TextTable, EachGetterPassesItsKeyDefaultAndLanguageToTheLookupAndReturnsTheAnswerUnchanged) {
    QList<RecordedLookup> recorded;
    LookupGuard guard(
        [&recorded](const QString& key, const QString& englishDefault, const QString& language) {
            recorded.append({key, englishDefault, language});
            // The spaces at both ends and the %1 are there on purpose: a getter that trimmed the
            // answer or filled a placeholder would return something else.
            return QStringLiteral("  answer for ") + key + QStringLiteral(" %1 ");
        });
    for (const TextCase& text : kSample) {
        SCOPED_TRACE(text.key);
        // Emptied for each row, so the size of 1 below counts the calls of this getter alone.
        recorded.clear();
        EXPECT_EQ(text.getter(QStringLiteral("de")),
                  QStringLiteral("  answer for ") + QString::fromLatin1(text.key) + QStringLiteral(" %1 "));
        // Must hold before the first entry is read; with no call recorded there would be none.
        ASSERT_EQ(recorded.size(), 1);
        EXPECT_EQ(recorded[0].key, QString::fromLatin1(text.key));
        EXPECT_EQ(recorded[0].englishDefault, QString::fromUtf8(text.english));
        EXPECT_EQ(recorded[0].language, QStringLiteral("de"));
    }
}

TEST(TextTable, NothingIsCachedEveryCallAsksTheLookupAgain) {
    int calls = 0;
    LookupGuard guard([&calls](const QString&, const QString& englishDefault, const QString&) {
        ++calls;
        // Returning the default lets the getter behave as usual. A cached text would leave the
        // count at 1 after the second call.
        return englishDefault;
    });
    App::ltCancel();
    App::ltCancel();
    EXPECT_EQ(calls, 2);
}
