/*
 * Drives the about window as a user would, with presses, clicks, keys and menu commands, and
 * compares what it shows with the strings from about::aboutText and about::header.
 * winSplashInstance() hands out the same window until that one is closed, so loops that need a
 * fresh window close the old one at the end of each round. The window reads the clock, the
 * appearance and the tool paths as it is built, so a test sets these before it asks for the
 * window. The fixture keeps link clicks inside the test by recording the addresses.
 */
#include "about/AboutText.h"
#include "about/winSplash.h"
#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Message.h"
#include "platform/ExceptionGuard.h"
#include "platform/Http.h"
#include "platform/ModalSeam.h"
#include "platform/SharedInstance.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <optional>

using platform::ModalSeam;

namespace {

// The red run has this colour in the light and in the dark appearance.
const QColor kRed(0xF0, 0x40, 0x40);

// Owns the application object that the window needs to build its text, and the overrides that last
// for one test.
class AboutWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        ModalSeam::reset();
        // Fixed here so that the colours do not depend on the desktop the tests run on; a test
        // that wants another appearance sets it before the window is built.
        env.setVariable("KESTROLA_APPEARANCE", "light");
        app.osversionText = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        app.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
        app.pathTodcraw = QStringLiteral("\"/usr/bin/simple_dcraw\"");
        // The optionals let the overrides start here and still last until the fixture is
        // destroyed.
        urlOpener.emplace(
            platform::overrideUrlOpenerForTesting([this](const QString& url) { openedPages << url; }));
        // With an empty site base a click on the link opens nothing; the link test sets a base of
        // its own on top.
        noSite.emplace(platform::overrideSiteBaseForTesting(QString()));
    }
    // Runs also after a failed ASSERT, so a window left open cannot be handed to the next test.
    // openOrNull() asks without building a window, and the App member is still alive while the
    // window closes.
    void TearDown() override {
        if (winSplash* open = platform::SharedInstance<winSplash>::openOrNull())
            open->close();
    }

    // A new about window, on screen as the About command shows it (but not waiting).
    winSplash* opened() {
        winSplash* window = winSplashInstance();
        window->show();
        // The presses and clicks that follow need a window that is really on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }

    // The colour of each visible character of the about text, by its position.
    static QList<std::pair<int, QColor>> characterColours(QTextEdit* field) {
        QList<std::pair<int, QColor>> colours;
        // The breaks between blocks belong to no fragment and get no entry, but they still count
        // in the positions: "ab" and "c" on two lines give positions 0, 1 and 3.
        for (QTextBlock block = field->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                for (int i = 0; i < it.fragment().length(); ++i)
                    colours.append(
                        {it.fragment().position() + i, it.fragment().charFormat().foreground().color()});
        return colours;
    }

    // A QDateTime made without a time zone is in local time, which is what the year of the notice
    // goes by.
    static QDateTime localMoment(int year, int month, int day, int hour, int minute, int second) {
        return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
    }

    // Members are destroyed in reverse order, so the overrides end first, while the list that the
    // URL opener writes to still exists.
    TestEnvironment env;
    App app;
    QStringList openedPages;
    std::optional<platform::ScopedOverride<platform::UrlOpener>> urlOpener;
    std::optional<platform::ScopedOverride<QString>> noSite;
};

} // namespace

// The year of the notice is the one of the moment the window opens, in local time.
TEST_F(AboutWindow, HeaderShowsTheYearOfTheMomentItOpens) {
    struct Case {
        QDateTime moment;
        int year;
    };
    // One second apart, on both sides of the local new year.
    const Case cases[] = {{localMoment(2025, 12, 31, 23, 59, 59), 2025},
                          {localMoment(2026, 1, 1, 0, 0, 0), 2026}};
    for (const Case& c : cases) {
        // Lasts for one round only; the lambda refers to that round's case.
        const auto clock = winSplash::overrideClockForTesting([&] { return c.moment; });
        winSplash* window = winSplashInstance();
        const QString header = about::header(QStringLiteral("10.9"), c.year);
        EXPECT_EQ(window->StaticText1->text(), Message::displayText(header));
        // The line feed right after the year shows that displayText has replaced the carriage
        // return of the header.
        EXPECT_TRUE(window->StaticText1->text().contains(QStringLiteral("2007-%1\n").arg(c.year)));
        // Without this the second round would get the same window back, still with the year 2025.
        window->close();
    }
}

TEST_F(AboutWindow, TextAreaShowsTheAboutTextWithItsRedRunInBothAppearances) {
    struct Case {
        const char* appearance;
        QColor text;
        QColor link;
    };
    const Case cases[] = {{"light", QColor(0, 0, 0), QColor(0, 0, 0xFF)},
                          {"dark", QColor(0xAA, 0xAA, 0xAA), QColor(0x00, 0xB2, 0xEE)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appearance);
        env.setVariable("KESTROLA_APPEARANCE", c.appearance);
        winSplash* window = winSplashInstance();
        // The last tool path is empty because the fixture leaves the ffmpeg path unset.
        const QString expected = Message::displayText(
            about::aboutText(app.osversionText, {app.pathToExiftool, app.pathTodcraw, QString()},
                             QDate::currentDate().year()));
        // Must hold before the colours are looked at, as the positions below are counted in the
        // expected text.
        ASSERT_EQ(window->EditField1->toPlainText(), expected);
        EXPECT_TRUE(expected.contains(QStringLiteral("dcraw : \"/usr/bin/simple_dcraw\" (via libraw)\n")));

        const qsizetype redRun = about::redRunLength(expected);
        const auto colours = characterColours(window->EditField1);
        // Each character except the line feeds must have been given a colour entry, so none
        // escapes the loop below.
        ASSERT_EQ(colours.size(), expected.size() - expected.count(u'\n'));
        // Positions start at 0, so a run of n characters covers 0 to n - 1 and the character at
        // redRun is the first in the plain colour.
        for (const auto& [position, colour] : colours)
            ASSERT_EQ(colour, position < redRun ? kRed : c.text) << "character " << position;

        EXPECT_EQ(window->StaticText2->palette().color(QPalette::WindowText), c.link);
        // The header stays black in both appearances, unlike the text area and the link.
        EXPECT_EQ(window->StaticText1->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        // The appearance is asked once: a later change does not recolour the open window.
        env.setVariable("KESTROLA_APPEARANCE", c.appearance == std::string("dark") ? "light" : "dark");
        EXPECT_EQ(winSplashInstance(), window);
        EXPECT_EQ(window->StaticText2->palette().color(QPalette::WindowText), c.link);
        window->close();
    }
}

// Without the application object the about text cannot be built: the error is reported, the text
// stays empty and the window opens all the same.
TEST(AboutWindowAlone, WithoutTheApplicationObjectTheTextStaysEmpty) {
    // A plain TEST, because the fixture would bring an App along. The case makes sense only while
    // no other test has left one alive.
    ASSERT_EQ(AppInstance(), nullptr);
    QStringList reported;
    platform::setUnhandledErrorReporter([&](const QString& what) { reported << what; });
    winSplash* window = winSplashInstance();
    // The reporter writes to a local list, so it is taken out again before that list goes away.
    platform::setUnhandledErrorReporter({});
    EXPECT_TRUE(window->EditField1->toPlainText().isEmpty());
    // The header does not depend on the application object and is complete all the same.
    EXPECT_TRUE(window->StaticText1->text().startsWith(QStringLiteral("Kestrola v10.9\n")));
    EXPECT_EQ(reported.size(), 1);
    window->close();
}

TEST_F(AboutWindow, OneWindowAtATimeAndANewOneAfterClosing) {
    const auto clock2030 =
        winSplash::overrideClockForTesting([] { return localMoment(2030, 6, 1, 12, 0, 0); });
    winSplash* first = winSplashInstance();
    EXPECT_EQ(winSplashInstance(), first);
    first->PushButton1->click();
    EXPECT_FALSE(first->isVisible());

    // Takes over from the 2030 clock, which is still held. The later year in the header proves
    // that the second window was built anew and is not the first one shown again.
    const auto clock2031 =
        winSplash::overrideClockForTesting([] { return localMoment(2031, 6, 1, 12, 0, 0); });
    winSplash* second = winSplashInstance();
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->StaticText1->text().contains(QStringLiteral("2007-2031")));
}

TEST_F(AboutWindow, PressesOnTheBackgroundHeaderOrIconCloseIt) {
    struct Case {
        const char* name;
        // A function rather than a widget, since each round has a new window whose controls do not
        // exist yet when the table is made.
        std::function<QWidget*(winSplash*)> target;
        bool closes;
    };
    const Case cases[] = {
        {"background",
         [](winSplash* w) { return w->findChild<QWidget*>(QStringLiteral("winSplashContent")); }, true},
        {"header", [](winSplash* w) { return w->StaticText1; }, true},
        {"icon", [](winSplash* w) { return w->Canvas2; }, true},
        {"text area", [](winSplash* w) { return w->EditField1->viewport(); }, false},
        {"button", [](winSplash* w) { return w->PushButton1; }, false},
        {"link", [](winSplash* w) { return w->StaticText2; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        winSplash* window = opened();
        QWidget* target = c.target(window);
        QWidget* content = window->findChild<QWidget*>(QStringLiteral("winSplashContent"));
        // The background is pressed where no control lies, between the text area and the button.
        const QPoint at = target == content ? QPoint(300, 500) : target->rect().center();
        // Guards the chosen point: if a control were moved there, the background case would no
        // longer press the background.
        ASSERT_EQ(content->childAt(300, 500), nullptr);
        // Only a press, without a release, as the window has to close on the press itself.
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(window->isVisible(), !c.closes);
        // A press that left the window open is completed here. For the button this finishes the
        // click that closes the window; for the link it opens nothing, as no site is set.
        if (window->isVisible()) {
            QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
            window->close();
        }
    }
}

TEST_F(AboutWindow, LinkOpensTheProductPageOverHttpsAndTheWindowStays) {
    winSplash* window = opened();
    QTest::mouseClick(window->StaticText2, Qt::LeftButton);
    EXPECT_TRUE(openedPages.isEmpty()) << "no site is set";

    const auto site = platform::overrideSiteBaseForTesting(QStringLiteral("http://127.0.0.1:8123/base"));
    QTest::mouseClick(window->StaticText2, Qt::LeftButton);
    // Only the host of the site base is kept: the scheme becomes https, and the port 8123 and the
    // path "/base" are gone.
    EXPECT_EQ(openedPages, QStringList{QStringLiteral("https://127.0.0.1/products/kestrola/")});
    EXPECT_TRUE(window->isVisible());
}

TEST_F(AboutWindow, ReturnAndEscapeDoNothing) {
    winSplash* window = opened();
    window->PushButton1->setFocus();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        // Sent to the focused button and to the window itself, as a dialog can act on these keys
        // in either place: Return presses a default button and Escape rejects a QDialog.
        QTest::keyClick(window->PushButton1, key);
        QTest::keyClick(window, key);
        EXPECT_TRUE(window->isVisible()) << key;
    }
    // Push buttons inside a QDialog are auto-default unless told otherwise, so this has to be
    // switched off explicitly.
    EXPECT_FALSE(window->PushButton1->isDefault());
    EXPECT_FALSE(window->PushButton1->autoDefault());
}

TEST_F(AboutWindow, FrameShowsTheSharedMenuBarAndCannotBeResized) {
    winSplash* window = opened();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("About Kestrola"));
    // Equal minimum and maximum sizes are what fixes the size of the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    // The designed size applies to the content alone, without the menu bar.
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("winSplashContent"))->size(),
              winSplash::DesignedSize);
    EXPECT_FALSE(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // The very same action object as in the shared menu bar, not a copy with the same title.
    EXPECT_TRUE(bar->actions().contains(MenuBar1Instance()->Child(QStringLiteral("EditMenu"))));
    EXPECT_EQ(window->StaticText2->text(), App::ltWebPage());
    EXPECT_EQ(window->PushButton1->text(), App::ltClose());
}

// The text is there to be read: the Edit menu selects it, but Cut, Paste and Delete change nothing.
TEST_F(AboutWindow, TheEditMenuLeavesTheTextAsItIs) {
    winSplash* window = opened();
    // The menu items are triggered without naming a target, so the text area must hold the focus
    // in an active window first.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->EditField1->setFocus();
    ASSERT_TRUE(window->EditField1->hasFocus());
    const QString text = window->EditField1->toPlainText();
    // With an empty text the comparison at the end would prove nothing.
    ASSERT_FALSE(text.isEmpty());
    // Select all comes first, so that Cut, Paste and Delete have a selection they could remove or
    // replace.
    for (const char* item : {"EditSelectAll", "EditCut", "EditPaste", "EditClear"})
        MenuBar1Instance()->Child(QString::fromLatin1(item))->trigger();
    EXPECT_TRUE(window->EditField1->textCursor().hasSelection());
    EXPECT_EQ(window->EditField1->toPlainText(), text);
}

TEST_F(AboutWindow, AboutCommandShowsItModallyUntilClosed) {
    // Queued before the command runs, because About_Action returns only after the dialog has been
    // answered; this function stands in for the user.
    ModalSeam::queueAnswer([](QDialog* dialog) {
        EXPECT_EQ(dialog, winSplashInstance()); // a second request finds the open window
        QTest::mouseClick(static_cast<winSplash*>(dialog)->PushButton1, Qt::LeftButton);
    });
    EXPECT_TRUE(app.About_Action());
    // Must hold before the first entry is read below.
    ASSERT_EQ(ModalSeam::showings().size(), 1);
    EXPECT_EQ(ModalSeam::showings()[0].className, QStringLiteral("winSplash"));
    EXPECT_TRUE(ModalSeam::showings()[0].answered);
    EXPECT_EQ(platform::SharedInstance<winSplash>::openOrNull(), nullptr);
}

// Saves a picture of the about window, into the test's own folder and, when KESTROLA_SCREENSHOT_DIR
// names a folder, there too.
TEST_F(AboutWindow, PictureIsDrawnAndSaved) {
    // Set before the window is built, so that the picture shows all three tool lines filled in.
    app.pathToffmpeg = QStringLiteral("\"/usr/bin/ffmpeg\"");
    winSplash* window = opened();
    const QPixmap picture = window->grab();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(env.root() + QStringLiteral("/about.png")));
    const QString extraFolder = qEnvironmentVariable("KESTROLA_SCREENSHOT_DIR");
    if (!extraFolder.isEmpty()) {
        // Saving a picture does not create folders, so a missing one is made first, with its
        // parents.
        QDir().mkpath(extraFolder);
        EXPECT_TRUE(picture.save(QDir(extraFolder).filePath(QStringLiteral("about-window.png"))));
    }
}
