/*
 * Sets up a private folder tree as the tools' whole world and checks which program file the
 * locator picks from it. The fixture empties PATH and moves the opt root into the test's folder,
 * so programs installed on the machine cannot change a result. Tests then create files, point PATH
 * at some of them and compare the quoted path that comes back. The last two tests go through App
 * instead, and look at its path fields, the recorded dialogs and the quit request.
 */
#include "app/App.h"
#include "app/ToolLocator.h"
#include "platform/ModalSeam.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>

using platform::ModalSeam;

namespace {

class ToolLocation : public ::testing::Test {
  protected:
    void SetUp() override {
        ModalSeam::reset();
        // Built here and kept in a member so that the override lasts for the whole test; as it is
        // declared after env, it is destroyed before the folder it points to.
        optRoot.emplace(ToolLocator::overrideOptRootForTesting(env.folder(QStringLiteral("opt"))));
        usePath({});
    }

    // A file below the test's folder; executable unless asked otherwise.
    QString makeFile(const QString& relativePath, bool executable = true) {
        const QString path = env.makeScript(relativePath, executable);
        // EXPECT and not ASSERT, because ASSERT macros only compile in functions that return void.
        EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        return path;
    }
    QString dir(const QString& relativePath) const { return env.folder(relativePath); }
    // An empty list gives an empty PATH, and an empty item leaves two colons side by side.
    void usePath(const QStringList& entries) { env.setVariable("PATH", entries.join(u':').toUtf8()); }

    // A new locator is made from the environment on each call, so a usePath() just before it takes
    // effect.
    static QString locate(const ToolLocator::Tool& tool, const QString& given) {
        return ToolLocator::fromEnvironment().locate(tool, given);
    }
    // A found path comes back in this form, with the quotes holding its blanks together. A tool
    // that is not found gives an empty string, not an empty pair of quotes.
    static QString quoted(const QString& path) { return u'"' + path + u'"'; }

    TestEnvironment env;
    std::optional<platform::ScopedOverride<QString>> optRoot;
};

} // namespace

TEST_F(ToolLocation, GivenPathIsTriedFirstInAnyStoredOrTypedForm) {
    // Stands on PATH for the whole test, so a refused given path shows up as this file and not as
    // an empty result.
    const QString fallback = makeFile(QStringLiteral("path/exiftool"));
    usePath({dir(QStringLiteral("path"))});
    const QString installed = makeFile(QStringLiteral("My Tools/Image-ExifTool/exiftool"));
    const QString readme = makeFile(QStringLiteral("exiftool-docs/readme.txt"), false);
    // Lies two folders down, to show that a given folder is searched in depth; the text file made
    // next has the word in its name and lies higher up, but is not executable.
    const QString nested = makeFile(QStringLiteral("folder/a/b/exiftool"));
    makeFile(QStringLiteral("folder/a/notes-exiftool.txt"), false);
    const QString perl = makeFile(QStringLiteral("bin/perl"));
    const QString wordOnly = makeFile(QStringLiteral("bin/exiftool-wrapper"));
    // A planted program in the working folder is never taken for a relative given path.
    QDir::setCurrent(env.root());
    // With this file and the current folder set above, the relative cases name things that do
    // exist. Falling back therefore shows that they are refused for being relative, not for being
    // missing.
    makeFile(QStringLiteral("exiftool"));

    struct Case {
        QString given;
        QString expected;
    };
    const Case cases[] = {
        {quoted(installed), installed},                               // stored form
        {installed, installed},                                       // typed, holding blanks
        {QStringLiteral("  ") + quoted(installed) + u' ', installed}, // blanks around the quotes
        {wordOnly, wordOnly},                                         // the word is enough for a file
        {readme, fallback},                                           // but it must be executable
        {QStringLiteral("exiftool"), fallback},                       // relative: not given
        {quoted(QStringLiteral("./exiftool")), fallback},             // relative in stored form
        {QStringLiteral("My Tools/Image-ExifTool/exiftool"), fallback},
        {QStringLiteral("folder"), fallback},             // a relative folder too
        {dir(QStringLiteral("folder")), nested},          // a folder is searched
        {installed + QStringLiteral(".gone"), fallback},  // missing file
        {dir(QStringLiteral("exiftool-docs")), fallback}, // folder without the tool
        {perl, fallback},                                 // a file without the word
        {u'"' + installed, fallback},                     // an unmatched quote
        {QStringLiteral("/tmp/ex\"iftool"), fallback},    // a quote inside
        {QString(), fallback},
    };
    for (const Case& c : cases)
        EXPECT_EQ(locate(ToolLocator::exiftool(), c.given), quoted(c.expected)) << c.given.toStdString();
}

TEST_F(ToolLocation, SearchesAbsolutePathEntriesInOrderThenOpt) {
    // Relative, empty and non-executable candidates are passed over.
    QDir::setCurrent(env.root());
    makeFile(QStringLiteral("relative/ffmpeg"));
    makeFile(QStringLiteral("first/ffmpeg"), false);
    const QString second = makeFile(QStringLiteral("Second/ffmpeg"));
    makeFile(QStringLiteral("third/ffmpeg"));
    // Read from the left: the first entry would resolve against the current folder but is
    // relative, the next is empty, and first/ffmpeg is not executable. Second/ffmpeg is the first
    // usable file, so third is not reached.
    usePath({QStringLiteral("relative"), QString(), dir(QStringLiteral("first")),
             dir(QStringLiteral("Second")), dir(QStringLiteral("third"))});
    EXPECT_EQ(locate(ToolLocator::ffmpeg(), QString()), quoted(second));

    // No ffmpeg is made in this folder, so the search has to go on to the opt root.
    usePath({dir(QStringLiteral("empty"))});
    makeFile(QStringLiteral("opt/ffmpeg/b/deep/ffmpeg"));
    const QString shallow = makeFile(QStringLiteral("opt/ffmpeg/c/ffmpeg"));
    makeFile(QStringLiteral("opt/ffmpeg/d/ffmpeg"));
    makeFile(QStringLiteral("opt/ffmpeg/a/FFMPEG"));
    // Each rival loses for its own reason: a/FFMPEG has the wrong case, b/deep/ffmpeg comes
    // earlier by name but lies one level lower, and d/ffmpeg is as shallow as c/ffmpeg but later
    // by name.
    EXPECT_EQ(locate(ToolLocator::ffmpeg(), QString()), quoted(shallow));
}

TEST_F(ToolLocation, RawConverterPrefersTheLibRawToolAndNeverTakesDcrawEmu) {
    makeFile(QStringLiteral("a/dcraw_emu"));
    usePath({dir(QStringLiteral("a"))});
    EXPECT_EQ(locate(ToolLocator::rawConverter(), QString()), QString());

    const QString dcraw = makeFile(QStringLiteral("a/dcraw"));
    EXPECT_EQ(locate(ToolLocator::rawConverter(), QString()), quoted(dcraw));

    // simple_dcraw wins over dcraw even from a later place.
    const QString simple = makeFile(QStringLiteral("opt/libraw/bin/simple_dcraw"));
    EXPECT_EQ(locate(ToolLocator::rawConverter(), QString()), quoted(simple));

    // This name is not one the search found by itself in the steps above, yet it is accepted when
    // given as a path.
    const QString given = makeFile(QStringLiteral("mine/libraw-emu"));
    EXPECT_EQ(locate(ToolLocator::rawConverter(), given), quoted(given));
    // The given folder holds both dcraw_emu and dcraw. Its dcraw wins even over the simple_dcraw
    // under opt, so a given place ranks above the preferred name.
    EXPECT_EQ(locate(ToolLocator::rawConverter(), dir(QStringLiteral("a"))), quoted(dcraw));
}

TEST_F(ToolLocation, MissingExiftoolTellsTheUserAndAsksToQuit) {
    App app;
    app.GetPathExiftool(quoted(env.root() + QStringLiteral("/gone/exiftool")));
    EXPECT_EQ(app.pathToExiftool, QString());
    // ASSERT, since the next lines index the first showing and must not run on an empty list.
    ASSERT_EQ(ModalSeam::showings().size(), 1);
    EXPECT_EQ(ModalSeam::showings()[0].text, App::ltMsgExiftool1());
    EXPECT_EQ(ModalSeam::showings()[0].buttons, QStringList{QStringLiteral("PushButton1")});
    EXPECT_TRUE(app.quitRequested());
}

TEST_F(ToolLocation, MissingOptionalToolsLeaveAnEmptyPathQuietly) {
    App app;
    // Old values are put in first, so that empty fields afterwards prove the calls cleared them.
    // Each field is also the given path of the call that writes it.
    app.pathToffmpeg = QStringLiteral("\"/old/ffmpeg\"");
    app.pathTodcraw = QStringLiteral("\"/old/dcraw\"");
    app.GetPathFfmpeg(app.pathToffmpeg);
    app.GetPathLibraw(app.pathTodcraw);
    EXPECT_EQ(app.pathToffmpeg, QString());
    EXPECT_EQ(app.pathTodcraw, QString());
    EXPECT_TRUE(ModalSeam::showings().isEmpty());
    EXPECT_FALSE(app.quitRequested());

    // The same App finds the tool once PATH leads to it, even with nothing given.
    const QString ffmpeg = makeFile(QStringLiteral("bin/ffmpeg"));
    usePath({dir(QStringLiteral("bin"))});
    app.GetPathFfmpeg(QString());
    EXPECT_EQ(app.pathToffmpeg, quoted(ffmpeg));
}
