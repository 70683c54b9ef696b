#include "app/App.h"
#include "mainwindow/Startup.h"
#include "platform/ExceptionGuard.h"
#include "platform/ModalSeam.h"
#include "support/EntryProbeRun.h"
#include "support/FakeTools.h"
#include "support/MediaFixtures.h"
#include "support/TestEnvironment.h"
#include "texts/TextLookup.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using platform::ModalSeam;

namespace {

// Runs the program's entry as its own process (see tests/probe), with this test's environment.
class ProgramEntry : public ::testing::Test {
  protected:
    // A quick stand-in for ExifTool's tag listing: the entry is under test here, not the listing.
    void SetUp() override {
        ASSERT_TRUE(fake_tools::writeQuickTagListing(tools));
        env.setVariable("PATH", tools.toUtf8());
    }

    ProbeRun run(const QStringList& arguments) {
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        extra.insert(QStringLiteral("KESTROLA_PROBE_OPT_ROOT"), env.folder(QStringLiteral("opt")));
        return runEntryProbe(QStringLiteral(KESTROLA_ENTRY_PROBE), arguments, extra, env.root(), 30000);
    }

    static QString shown(const QString& message) {
        return QStringLiteral("message ") + QString(message).replace(u'\r', QStringLiteral("\\n"));
    }

    TestEnvironment env;
    const QString tools = env.folder(QStringLiteral("tools"));
};

} // namespace

// The opening runs inside the event loop, opens one main window, which carries the program icon, and
// leaves the list of files empty whatever the command line holds; closing the window ends the program
// with exit code 0.
TEST_F(ProgramEntry, OpensOneMainWindowWithTheProgramIconAndIgnoresItsArguments) {
    const QString photo = env.root() + QStringLiteral("/photo.jpg");
    ASSERT_TRUE(media_fixtures::makeJpeg(photo));
    const ProbeRun result = run({photo, QStringLiteral("photo.jpg"), QStringLiteral("--help")});
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.lines,
              QStringList({QStringLiteral("windows 1 files 0"), QStringLiteral("icon iconrond")}));
}

// A quit request during the opening ends the program after one message, before the opening has
// finished; only unreadable preferences end it with an error code.
TEST_F(ProgramEntry, QuitRequestDuringTheOpeningEndsTheProgram) {
    env.setVariable("PATH", env.folder(QStringLiteral("empty")).toUtf8());
    const ProbeRun noExiftool = run({});
    ASSERT_TRUE(noExiftool.finished);
    EXPECT_EQ(noExiftool.exitCode, 0);
    EXPECT_EQ(noExiftool.lines, QStringList{shown(App::ltMsgExiftool1())});

    env.setVariable("PATH", tools.toUtf8());
    const QString prefs = env.config() + QStringLiteral("/kst-prefs.ini");
    QFile::remove(prefs);
    ASSERT_TRUE(QDir().mkpath(prefs)); // a folder cannot be read as the file
    const ProbeRun unreadable = run({});
    ASSERT_TRUE(unreadable.finished);
    EXPECT_NE(unreadable.exitCode, 0);
    ASSERT_EQ(unreadable.lines.size(), 1) << unreadable.lines.join(u'\n').toStdString();
    const QString readError = App::ltErrPrefsRead().arg(prefs, QStringLiteral("<reason>"));
    const QString expected = shown(App::ltMsgPrefsUnreadable().arg(readError));
    const qsizetype reason = expected.indexOf(QStringLiteral("<reason>"));
    EXPECT_TRUE(unreadable.lines[0].startsWith(expected.left(reason))) << unreadable.lines[0].toStdString();
    EXPECT_TRUE(unreadable.lines[0].endsWith(expected.mid(reason + 8))) << unreadable.lines[0].toStdString();
}

// The user's input waits while ExifTool lists its tags at the start, and so does closing the main window
// or pressing Ctrl+Q then: the program ends once the opening is done, with nothing to tell.
TEST_F(ProgramEntry, ClosingOrCtrlQWhileExiftoolListsItsTagsEndsTheProgram) {
    ASSERT_TRUE(fake_tools::writeScript(tools + QStringLiteral("/exiftool"),
                                        "/bin/sleep 1\nprintf 'Writable tags:\\n Artist Copyright\\n'\n"));
    for (const QString& how : {QStringLiteral("close"), QStringLiteral("quit")}) {
        SCOPED_TRACE(how.toStdString());
        env.setVariable("KESTROLA_PROBE_WHILE_LISTING", how.toUtf8());
        const ProbeRun result = run({});
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.lines, QStringList{QStringLiteral("asked during the listing: ") + how});
    }
}

// An error that ends an action reaches the user in texts of the table, also when it comes from a
// failed save of the preferences.
TEST(UnexpectedErrors, AreShownInTextsOfTheTable) {
    TestEnvironment env;
    ModalSeam::reset();
    const texts::LookupFunction previous =
        texts::setLookupFunction([](const QString& key, const QString& english, const QString&) {
            return u'<' + key + u'>' + english;
        });
    App app;
    InstallErrorReporter();
    const QString prefs = env.config() + QStringLiteral("/kst-prefs.ini");
    ASSERT_TRUE(QDir().mkpath(prefs));

    EXPECT_FALSE(platform::guarded([&] { app.Preferences(PreferencesAction::Save); }));
    platform::setUnhandledErrorReporter({});
    texts::setLookupFunction(previous);

    ASSERT_EQ(ModalSeam::showings().size(), 1);
    const QString prefix = QStringLiteral("<App.ltErrUnexpected>An unexpected error ended the last action:\n"
                                          "<App.ltErrPrefsSave>Cannot save the preferences file ") +
                           prefs + QStringLiteral(": ");
    EXPECT_TRUE(ModalSeam::showings()[0].text.startsWith(prefix))
        << ModalSeam::showings()[0].text.toStdString();
}
