// The geodata dialog with a stand-in viewer: where the map opens, how the page's value reaches the
// main window and the default coordinates, and what the dialog refuses to do.

#include "dialogs/MapPage.h"
#include "dialogs/winGeodata.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/ExceptionGuard.h"
#include "platform/HtmlViewer.h"
#include "platform/Http.h"
#include "platform/ModalSeam.h"
#include "platform/SharedInstance.h"
#include "platform/TextFile.h"
#include "texts/AppTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>
#include <optional>

using namespace windowtest;
using platform::ModalSeam;

namespace {

// What the stand-in viewers were asked, kept by the test: a closed dialog takes its viewer along.
struct ViewerRecord {
    // Counts over the whole test, so a second opening of the map shows as 2.
    int made = 0;
    QStringList loaded; // by the viewer made last
    // In the order called. A new viewer doesn't clear this list, unlike the loaded addresses.
    QStringList commands;
    QString zzadr; // the page's value
};

// Records what the dialog asks of its viewer and answers "zzadr" with the recorded value.
class FakeHtmlViewer : public platform::HtmlViewer {
  public:
    // Starting the list of addresses afresh lets a test that opens the map several times compare
    // just the latest opening.
    FakeHtmlViewer(QWidget* parent, ViewerRecord& record) : HtmlViewer(parent), m_record(record) {
        ++m_record.made;
        m_record.loaded.clear();
    }
    // Kept fully encoded, so that the comparison sees the percent signs; Qt's readable form would
    // decode some of them again.
    void LoadURL(const QUrl& address) override { m_record.loaded << address.toString(QUrl::FullyEncoded); }
    // Any other script gets an empty answer. The value is looked up at the moment of the call, so
    // a test can change it while the dialog is open.
    QString EvaluateJavaScript(const QString& script, int) override {
        return script == QLatin1String("zzadr") ? m_record.zzadr : QString();
    }
    void Cut() override { m_record.commands << QStringLiteral("Cut"); }
    void Copy() override { m_record.commands << QStringLiteral("Copy"); }
    void Paste() override { m_record.commands << QStringLiteral("Paste"); }
    void Delete() override { m_record.commands << QStringLiteral("Delete"); }
    void SelectAll() override { m_record.commands << QStringLiteral("SelectAll"); }
    // Lets a test raise the viewer's error signal at a moment of its choosing, without a real
    // failing page.
    void fail(const QString& message) { emit Error(message); }

  private:
    // A reference, so the record has to outlive the viewer; the fixture owns it for that reason.
    ViewerRecord& m_record;
};

const QString kMapFolder = QStringLiteral("/opt/kestrola/map");

class GeodataDialog : public OpenedWindowTest {
  protected:
    // The maker and the map folder are replaced before the base class sets up its window, so
    // nothing opened later can meet the real ones.
    void SetUp() override {
        // A usable position, for the tests that press a button without caring about the value.
        record.zzadr = QStringLiteral("Position:48.858400,2.294500");
        platform::installHtmlViewerMaker(
            [this](QWidget* parent) { return new FakeHtmlViewer(parent, record); });
        mapFolder.emplace(mappage::overrideMapFolderForTesting(kMapFolder));
        OpenedWindowTest::SetUp();
        window->TabPanel1->setCurrentIndex(2);
    }
    // The maker's callback refers to this fixture, so it is taken out before the fixture goes. The
    // overrides end first and the base class finishes last, the reverse of SetUp.
    void TearDown() override {
        platform::installHtmlViewerMaker(nullptr);
        mapFolder.reset();
        OpenedWindowTest::TearDown();
    }

    // Opens the map through the Geotag... button; whileShown runs while the dialog is shown. The
    // seam closes the dialog afterwards if it is still open.
    void openMap(const std::function<void(winGeodata&)>& whileShown = {}) {
        // Must be queued before the click: the click doesn't return until the modal dialog has
        // closed, so nothing after it could act on the open dialog. For the same reason callers
        // may capture their local variables by reference.
        ModalSeam::queueAnswer([whileShown](QDialog* dialog) {
            if (whileShown)
                whileShown(*qobject_cast<winGeodata*>(dialog));
        });
        QTest::mouseClick(window->btnGeotag, Qt::LeftButton);
    }
    // The cast holds because SetUp's maker creates every viewer in these tests.
    static FakeHtmlViewer* viewer(winGeodata& dialog) { return static_cast<FakeHtmlViewer*>(dialog.map); }
    // Asks the shared instance instead of a dialog pointer, so it can be called after the dialog
    // has closed.
    static bool isOpen() { return platform::SharedInstance<winGeodata>::openOrNull() != nullptr; }
    // Picks the program's own message dialogs out of everything shown modally. The map dialog and
    // Qt's message boxes don't count.
    QStringList shownMessages() const {
        QStringList texts;
        for (const ModalSeam::Showing& showing : ModalSeam::showings())
            if (showing.className == QLatin1String("Message"))
                texts << showing.text;
        return texts;
    }
    void fillGeotags(const QString& latitude, const QString& longitude, const QString& elevation) {
        window->GeoLatitude->setText(latitude);
        window->GeoLongitude->setText(longitude);
        window->GeoElevation->setText(elevation);
    }
    QStringList geotags() const {
        return {window->GeoLatitude->text(), window->GeoLongitude->text(), window->GeoElevation->text()};
    }

    ViewerRecord record;
    // Optional, so that the override begins in SetUp and ends in TearDown rather than with the
    // fixture's own lifetime.
    std::optional<platform::ScopedOverride<QString>> mapFolder;
};

QString pageOnDisk(const char* query) {
    return QStringLiteral("file://") + kMapFolder + QLatin1String(mappage::kPagePath) + u'?' +
           QLatin1String(query);
}
QString pageOnSite(const char* site, const char* query) {
    return QLatin1String(site) + QLatin1String(mappage::kPagePath) + u'?' + QLatin1String(query);
}

} // namespace

TEST_F(GeodataDialog, TheMapOpensAtTheMainWindowsPairElseTheDefaultsElseTheBuiltInPosition) {
    struct Case {
        const char* latitude;
        const char* longitude;
        QStringList defaults;
        const char* site;
        QString expected;
    };
    // After the default pair comes a saved preset: name, latitude and longitude, parted by the
    // character 1. The literal is split because a hex escape takes in every hex digit that
    // follows, so an unbroken "\x011" would be one other character.
    const QStringList defaults{QStringLiteral("52.5"), QStringLiteral("13.4"),
                               QStringLiteral("Home\x01"
                                              "1\x01"
                                              "2")};
    const Case cases[] = {
        {"48.8584", "2.2945", defaults, "", pageOnDisk("lat=48.8584&lon=2.2945")},
        {"48.8584", "", defaults, "", pageOnDisk("lat=52.5&lon=13.4")},
        {"", "2.2945", {QStringLiteral("52.5"), QString()}, "", pageOnDisk("lat=52.139614&lon=6.2078")},
        {"", "", {}, "", pageOnDisk("lat=52.139614&lon=6.2078")},
        // Texts as they stand, blanks too, percent-encoded: nothing can add to the query.
        {"  ", "2,29 E", defaults, "", pageOnDisk("lat=%20%20&lon=2%2C29%20E")},
        {"55.75", "37.6&zoom=1", defaults, "", pageOnDisk("lat=55.75&lon=37.6%26zoom%3D1")},
        {"\u044e", "\u6771", defaults, "", pageOnDisk("lat=%D1%8E&lon=%E6%9D%B1")},
        // The maker's site: always HTTPS, plain HTTP only on 127.0.0.1.
        {"1", "2", defaults, "https://maps.example.org/",
         pageOnSite("https://maps.example.org", "lat=1&lon=2")},
        {"1", "2", defaults, "http://maps.example.org",
         pageOnSite("https://maps.example.org", "lat=1&lon=2")},
        {"1", "2", defaults, "http://127.0.0.1:8123", pageOnSite("http://127.0.0.1:8123", "lat=1&lon=2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        window->GeoLatitude->setText(QString::fromUtf8(c.latitude));
        window->GeoLongitude->setText(QString::fromUtf8(c.longitude));
        app.setCoords = c.defaults;
        // Lasts for one round of the loop. With an empty site the page comes from the map folder
        // on disk.
        const auto site = platform::overrideSiteBaseForTesting(QString::fromLatin1(c.site));
        openMap();
        // The whole list is compared, so a second load during the same opening would fail too.
        EXPECT_EQ(record.loaded, QStringList{c.expected});
    }
}

// The page lies in "map" beside the program in the build folder, and in share/kestrola/map of an
// installation beside its bin folder.
TEST(MapPageFolder, IsFoundBesideTheBuiltAndTheInstalledProgram) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Creates an empty page file together with the folders above it; its content plays no part
    // here.
    const auto placePage = [&](const QString& folder) {
        const QString page = root.path() + folder + QLatin1String(mappage::kPagePath);
        QDir().mkpath(QFileInfo(page).path());
        QFile file(page);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    };
    placePage(QStringLiteral("/build/map"));
    placePage(QStringLiteral("/usr/share/kestrola/map"));
    QDir().mkpath(root.path() + QStringLiteral("/usr/bin"));
    QDir().mkpath(root.path() + QStringLiteral("/elsewhere"));
    // The temporary folder may be reached through a link. The folders found come back with links
    // resolved, so the expected paths need the resolved root. The fallback further down is
    // compared with the root as it stands.
    const QString base = QFileInfo(root.path()).canonicalFilePath();

    EXPECT_EQ(mappage::mapFolderBeside(root.path() + QStringLiteral("/build")),
              base + QStringLiteral("/build/map"));
    EXPECT_EQ(mappage::mapFolderBeside(root.path() + QStringLiteral("/usr/bin")),
              base + QStringLiteral("/usr/share/kestrola/map"));
    // Nowhere: the folder beside the program, where the viewer then reports the missing page.
    EXPECT_EQ(mappage::mapFolderBeside(root.path() + QStringLiteral("/elsewhere")),
              root.path() + QStringLiteral("/elsewhere/map"));
}

// Each value is tried in a new opening of the map. A usable one fills the fields and closes the
// dialog; an unusable one changes nothing, shows the message and leaves the dialog open.
TEST_F(GeodataDialog, GetCoordinatesTakesThePagesValueIntoTheMainWindow) {
    struct Case {
        const char* value;
        bool addressWanted;
        QStringList geotags; // latitude, longitude, elevation afterwards
        const char* comment; // afterwards
    };
    // What press puts into the fields before each opening, and so what must still be there after a
    // refusal.
    const QStringList untouched{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    auto tags = [](const char* lat, const char* lon, const char* ele) {
        return QStringList{QString::fromUtf8(lat), QString::fromUtf8(lon), QString::fromUtf8(ele)};
    };
    // The parts are separated by "~~~", and in each part the text between its first and second
    // colon counts. "Position:48.1,11.5:12,13" thus gives 48.1 and 11.5, and "A:Rue de Rivoli: 5,
    // Paris" gives "Rue de Rivoli". A third number is the elevation, further ones are ignored, and
    // without it the old elevation 3 stays. Blanks around numbers are kept.
    const Case usable[] = {
        {"Position:48.1,11.5", true, tags("48.1", "11.5", "3"), "old"},
        {"Position:48.1,11.5,520", true, tags("48.1", "11.5", "520"), "old"},
        {"Position:48.1,11.5,520,99,7", true, tags("48.1", "11.5", "520"), "old"},
        {"Position:48.1,11.5:12,13", true, tags("48.1", "11.5", "3"), "old"},
        {"P:48.1, 11.5,  520~~~A:Main Street 1, Springfield, USA", true, tags("48.1", " 11.5", "  520"),
         "Main Street 1, Springfield, USA"},
        {"P:48.1,11.5~~~A:Rue de Rivoli: 5, Paris", true, tags("48.1", "11.5", "3"), "Rue de Rivoli"},
        {"P:55.75,37.62~~~A:\u041c\u043e\u0441\u043a\u0432\u0430, \u0420\u043e\u0441\u0441\u0438\u044f "
         "\U0001F3DB",
         true, tags("55.75", "37.62", "3"),
         "\u041c\u043e\u0441\u043a\u0432\u0430, \u0420\u043e\u0441\u0441\u0438\u044f \U0001F3DB"},
        {"P:35.68,139.69~~~A:\u6771\u4eac\u90fd~~~B:ignored", true, tags("35.68", "139.69", "3"),
         "\u6771\u4eac\u90fd"},
        // No address in the value: the comment keeps its text.
        {"P:48.1,11.5~~~A:", true, tags("48.1", "11.5", "3"), "old"},
        {"P:48.1,11.5~~~no colon", true, tags("48.1", "11.5", "3"), "old"},
        {"P:48.1,11.5", true, tags("48.1", "11.5", "3"), "old"},
        // The box not ticked: the address stays out.
        {"P:48.1,11.5~~~A:Main Street 1", false, tags("48.1", "11.5", "3"), "old"},
    };
    // Refused are values without a colon, with fewer than two numbers, or with a blank latitude or
    // longitude, and also those holding a line break or control character. The last two rows show
    // that such a character in the address spoils the position as well.
    const char* unusable[] = {"",
                              "48.1,11.5",
                              "Position:48.1",
                              "P:,11.5",
                              "P: ,11.5",
                              "P:48.1,   ",
                              "P:48.1,11.5\n",
                              "P:48.1\r,11.5",
                              "P:48.1,11.5~~~A:a\u0007b",
                              "P:48.1,11.5~~~A:a\u2028b"};

    // Restores the fields, comment and box before each opening, so no value profits from the one
    // before. Returns whether the dialog was still open right after the click.
    auto press = [this](const char* value, bool addressWanted) {
        fillGeotags(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
        window->EditComment->setPlainText(QStringLiteral("old"));
        window->CheckBoxAddress->setChecked(addressWanted);
        record.zzadr = QString::fromUtf8(value);
        // Forgets the messages of earlier values. It has to come before openMap, which queues its
        // answer with the same seam.
        ModalSeam::reset();
        bool stayedOpen = true;
        openMap([&](winGeodata& dialog) {
            QTest::mouseClick(dialog.BtnGet3, Qt::LeftButton);
            // Asked while the callback runs, because the seam closes a dialog left open
            // afterwards.
            stayedOpen = isOpen();
        });
        return stayedOpen;
    };
    for (const Case& c : usable) {
        SCOPED_TRACE(c.value);
        EXPECT_FALSE(press(c.value, c.addressWanted));
        EXPECT_EQ(geotags(), c.geotags);
        EXPECT_EQ(window->EditComment->toPlainText(), QString::fromUtf8(c.comment));
        EXPECT_EQ(shownMessages(), QStringList());
    }
    for (const char* value : unusable) {
        SCOPED_TRACE(value);
        EXPECT_TRUE(press(value, true));
        EXPECT_EQ(geotags(), untouched);
        EXPECT_EQ(window->EditComment->toPlainText(), QStringLiteral("old"));
        EXPECT_EQ(shownMessages(), QStringList{AppTexts::ltErrorGeo()});
    }
}

// The two buttons share the page's value but not their effect. Set as startup changes the defaults
// and their file and leaves the main window alone; Get coordinates then fills the window and drops
// the preset shown there.
TEST_F(GeodataDialog, SetAsStartupStoresTheDefaultsThenGetCoordinatesClearsThePresetChoice) {
    app.setCoords = {QStringLiteral("52.5"), QStringLiteral("13.4"),
                     QStringLiteral("Home\x01"
                                    "1\x01"
                                    "2")};
    window->buildPopSetGeotags(QStringLiteral("Home"));
    // The preset is first in the menu, while the 2 remembered beside it equals its index in
    // app.setCoords, after the two default coordinates.
    ASSERT_EQ(window->PopupMenuGeotag->currentIndex(), 0);
    ASSERT_EQ(window->popSelectedGeotag, 2);
    fillGeotags(QString(), QString(), QStringLiteral("3"));

    record.zzadr = QStringLiteral("P: ,11.5"); // a blank latitude is no position: nothing is stored
    openMap([&](winGeodata& dialog) {
        QTest::mouseClick(dialog.BtnSetPref3, Qt::LeftButton);
        EXPECT_TRUE(dialog.BtnSetPref3->isEnabled());
        EXPECT_EQ(app.setCoords.mid(0, 2), QStringList({QStringLiteral("52.5"), QStringLiteral("13.4")}));
        EXPECT_EQ(shownMessages(), QStringList{AppTexts::ltErrorGeo()});

        // The elevation and the address play no part in the defaults: only 48.1 and 11.5 are
        // stored.
        record.zzadr = QStringLiteral("Position:48.1,11.5,520~~~Address:Somewhere");
        QTest::mouseClick(dialog.BtnSetPref3, Qt::LeftButton);
        // The button is switched off after a success but stays usable after the refusal above, so
        // the user can try again.
        EXPECT_FALSE(dialog.BtnSetPref3->isEnabled());
        EXPECT_TRUE(isOpen());
        EXPECT_EQ(geotags(), QStringList({QString(), QString(), QStringLiteral("3")})); // untouched
        EXPECT_EQ(window->PopupMenuGeotag->currentIndex(), 0);

        QTest::mouseClick(dialog.BtnGet3, Qt::LeftButton);
        EXPECT_FALSE(isOpen());
    });
    // The first two entries are replaced, and the preset behind them must come through unchanged.
    const QStringList saved{QStringLiteral("48.1"), QStringLiteral("11.5"),
                            QStringLiteral("Home\x01"
                                           "1\x01"
                                           "2")};
    EXPECT_EQ(app.setCoords, saved);
    QStringList file;
    ASSERT_TRUE(platform::readLines(test.environment.config() + QStringLiteral("/kst-prefs.ini"), file));
    const qsizetype section = file.indexOf(QStringLiteral("[coordinate]"));
    ASSERT_GE(section, 0);
    // In the file the entries follow the section's heading, one to a line, in the order of
    // app.setCoords.
    EXPECT_EQ(file.mid(section + 1, 3), saved);
    EXPECT_EQ(geotags(),
              QStringList({QStringLiteral("48.1"), QStringLiteral("11.5"), QStringLiteral("520")}));
    // The fields no longer hold the preset's coordinates, so the menu shows no choice. The
    // remembered index is left as it was.
    EXPECT_EQ(window->PopupMenuGeotag->currentIndex(), -1);
    EXPECT_EQ(window->popSelectedGeotag, 2);
}

// Keys and a close request from the window system must leave the dialog open, and Cancel must
// close it without touching the main window. The second opening then shows that no state is
// carried over.
TEST_F(GeodataDialog, OnlyItsButtonsCloseItAndEachOpeningIsNew) {
    fillGeotags(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
    window->EditComment->setPlainText(QStringLiteral("old"));
    window->PopupMenuGeotag->addItems({QStringLiteral("Home")});
    window->PopupMenuGeotag->setCurrentIndex(0);
    const QStringList before = app.setCoords;

    openMap([&](winGeodata& dialog) {
        EXPECT_EQ(winGeodataInstance(), &dialog);
        // Switches the button off in this dialog, so that finding it on again at the next opening
        // proves the dialog is a new one.
        QTest::mouseClick(dialog.BtnSetPref3, Qt::LeftButton);
        ASSERT_FALSE(dialog.BtnSetPref3->isEnabled());
        // Undoes the store just made, so the comparison at the end speaks for Cancel alone.
        app.setCoords = before;

        dialog.BtnGet3->setFocus();
        // Each key goes to the focused button and to the dialog itself, since either could react:
        // Return by pressing a button, Escape by rejecting the dialog.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(dialog.BtnGet3, key);
            QTest::keyClick(&dialog, key);
        }
        QCloseEvent byWindowManager;
        // Marks the event as coming from the window system. It is then handed to notify directly,
        // because sendEvent would clear the mark again.
        QSpontaneKeyEvent::setSpontaneous(&byWindowManager);
        QCoreApplication::instance()->notify(&dialog, &byWindowManager); // as the window system sends it
        // Lets a closing that was merely posted take effect before the checks.
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(isOpen());

        QTest::mouseClick(dialog.BtnCancel3, Qt::LeftButton);
        EXPECT_FALSE(isOpen());
    });
    EXPECT_EQ(geotags(), QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(window->EditComment->toPlainText(), QStringLiteral("old"));
    EXPECT_EQ(window->PopupMenuGeotag->currentIndex(), 0);
    EXPECT_EQ(app.setCoords, before);

    openMap([&](winGeodata& dialog) { EXPECT_TRUE(dialog.BtnSetPref3->isEnabled()); });
    // Two viewers for two openings, and a single address from the second, since its viewer cleared
    // the list.
    EXPECT_EQ(record.made, 2);
    EXPECT_EQ(record.loaded.size(), 1);
}

TEST_F(GeodataDialog, TheFrameIsAFixedTitledDialogWithTheSharedMenuAndNoDefaultButton) {
    openMap([&](winGeodata& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("GeoTag"));
        // Equal limits are what makes the size fixed.
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
        const Qt::WindowFlags flags = dialog.windowFlags();
        EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
                              Qt::WindowFullscreenButtonHint));
        EXPECT_TRUE(dialog.MenuBar->actions().contains(dialog.EditMenu()));
        // The very same menu object as in the main window, not one that looks alike.
        EXPECT_EQ(dialog.EditMenu(), window->EditMenu());
        EXPECT_EQ(dialog.map->geometry(), QRect(20, 20, 600, 500));
        EXPECT_EQ(dialog.map->parentWidget()->size(), winGeodata::DesignedSize);
        EXPECT_EQ(dialog.BtnGet3->text(), QStringLiteral("Get coordinates"));
        EXPECT_EQ(dialog.BtnCancel3->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(dialog.BtnSetPref3->text(), QStringLiteral("Set as startup"));
        // Both properties matter: in a dialog Qt makes push buttons auto-default, and such a
        // button becomes the default one as soon as it has the focus, so Return would press it.
        for (QPushButton* button : {dialog.BtnGet3, dialog.BtnCancel3, dialog.BtnSetPref3})
            EXPECT_FALSE(button->isDefault() || button->autoDefault()) << button->objectName().toStdString();
        // The Tab chain: the map, then Get coordinates, Cancel and Set as startup.
        dialog.activateWindow();
        dialog.map->setFocus();
        // Activation comes back from the window system later, so the focus has to be waited for.
        // Without it the first Tab could go to the wrong widget.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == dialog.map; }));
        // The casts give the braced list a single type, which the loop needs.
        for (QWidget* next : {static_cast<QWidget*>(dialog.BtnGet3), static_cast<QWidget*>(dialog.BtnCancel3),
                              static_cast<QWidget*>(dialog.BtnSetPref3)}) {
            // Sent to whatever has the focus now, so each step goes on from the last.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), next)
                << QApplication::focusWidget()->objectName().toStdString();
        }
    });
}

// Six menu items are triggered but five commands arrive, because Undo isn't passed to the page.
// EditClear arrives as Delete, and the second Copy comes from the Ctrl+C shortcut.
TEST_F(GeodataDialog, TheEditMenuActsOnTheFocusedPageButLeavesUndo) {
    openMap([&](winGeodata& dialog) {
        dialog.activateWindow();
        dialog.map->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == dialog.map; }));
        for (QAction* item : {dialog.EditUndo(), dialog.EditCut(), dialog.EditCopy(), dialog.EditPaste(),
                              dialog.EditClear(), dialog.EditSelectAll()})
            item->trigger();
        QTest::keyClick(dialog.map, Qt::Key_C, Qt::ControlModifier);
    });
    EXPECT_EQ(record.commands,
              QStringList({QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Paste"),
                           QStringLiteral("Delete"), QStringLiteral("SelectAll"), QStringLiteral("Copy")}));
}

// Shown as rich text, the message would lose its tags and appear in bold and italics. As plain
// text the user sees exactly what the viewer reported.
TEST_F(GeodataDialog, AViewerErrorIsShownAsPlainTextAndTheDialogStaysOpen) {
    const QString error = QStringLiteral("<b>net::ERR_NAME_NOT_RESOLVED</b> & <i>more</i>");
    openMap([&](winGeodata& dialog) {
        QString shownText;
        // Starts at a value other than the expected one, so a box that never appeared can't pass
        // the check.
        Qt::TextFormat shownFormat = Qt::AutoText;
        // The error box opens on top of the map dialog, inside the call to fail, so its answer has
        // to be queued first.
        ModalSeam::queueAnswer([&](QDialog* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(message, nullptr);
            shownText = message->text();
            shownFormat = message->textFormat();
        });
        viewer(dialog)->fail(error);
        EXPECT_EQ(shownText, error);
        EXPECT_EQ(shownFormat, Qt::PlainText);
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_EQ(shownMessages(), QStringList()); // not through the program's own message dialog
}

// One menu item has to end the map's modal run and also hide the main window behind it.
TEST_F(GeodataDialog, ExitFromTheMapsMenuClosesTheMapAndTheProgramsWindows) {
    openMap([&](winGeodata& dialog) {
        dialog.FileQuit()->trigger();
        EXPECT_FALSE(isOpen());
    });
    EXPECT_FALSE(window->isVisible());
    // Carries out deletions that would otherwise wait for an event loop. The old window may be
    // gone after this, so its visibility is checked before.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = Window1Instance(); // for the fixture's own closing
}

// A "Set as startup" whose file cannot be written is reported; the defaults stay as they were and the
// button can be pressed again. The error ends in the handler, not in Qt's code around it, so the
// button's other receivers still hear its click.
TEST_F(GeodataDialog, AFailedSetAsStartupIsReportedAndKeepsTheDefaults) {
    QStringList reported;
    // The reporter refers to a local list and must be taken out again before the test returns.
    platform::setUnhandledErrorReporter([&](const QString& what) { reported << what; });
    const QString file = test.environment.config() + QStringLiteral("/kst-prefs.ini");
    QFile::remove(file);
    // A folder can't be opened for writing as a file, whatever rights the test runs with, so the
    // store is sure to fail.
    ASSERT_TRUE(QDir().mkpath(file)); // a folder where the file should be
    app.setCoords = {QStringLiteral("52.5"), QStringLiteral("13.4")};
    const QStringList before = app.setCoords;
    bool clickHeard = false;
    openMap([&](winGeodata& dialog) {
        // Connected after the dialog's own handler, and Qt calls receivers in the order of
        // connection. This one hears the click only if the handler returns normally instead of
        // letting the error out.
        QObject::connect(dialog.BtnSetPref3, &QPushButton::clicked, [&] { clickHeard = true; });
        QTest::mouseClick(dialog.BtnSetPref3, Qt::LeftButton);
        // Exactly one report: the error is neither lost nor passed on twice.
        EXPECT_EQ(reported.size(), 1);
        EXPECT_TRUE(clickHeard);
        EXPECT_TRUE(dialog.BtnSetPref3->isEnabled());
        EXPECT_TRUE(isOpen());
        QTest::mouseClick(dialog.BtnCancel3, Qt::LeftButton);
    });
    platform::setUnhandledErrorReporter(nullptr);
    EXPECT_EQ(app.setCoords, before);
    // Clears the folder away again, so that the name is free for a file.
    QDir().rmdir(file);
}
