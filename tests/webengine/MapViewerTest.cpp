// The geodata dialog with the real web engine, loaded from its module as the program loads it, and the
// bundled map page, served from 127.0.0.1. Every request to another host is blocked before it leaves,
// so the map's tiles and the address look-up fail at once, as they do offline.

#include "app/App.h"
#include "dialogs/MapPage.h"
#include "dialogs/MapViewerModule.h"
#include "dialogs/winGeodata.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/HtmlViewer.h"
#include "platform/Http.h"
#include "platform/ModalSeam.h"
#include "platform/SharedInstance.h"
#include "platform/TextFile.h"
#include "support/LoopbackHttpServer.h"
#include "support/MapPicture.h"
#include "webengine/SameOrigin.h"
#include "webengine/WebEngineSetup.h"

#include <QAction>
#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

using namespace windowtest;
using platform::ModalSeam;

namespace {

constexpr int kPatienceMs = 30000; // the engine starts slowly on a busy machine
const QString kPage = QString::fromLatin1(mappage::kPagePath);

// Lets the page reach its own files and 127.0.0.1 only; notes the other hosts it asked for.
class OnlyLoopback : public QWebEngineUrlRequestInterceptor {
  public:
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QUrl url = info.requestUrl();
        const QStringList ownSchemes{QStringLiteral("file"), QStringLiteral("data"), QStringLiteral("blob")};
        if (ownSchemes.contains(url.scheme()) || url.host() == QLatin1String("127.0.0.1"))
            return;
        // A set, so the many tiles asked from one host leave one entry.
        blockedHosts.insert(url.host());
        info.block(true);
    }
    QSet<QString> blockedHosts;
};

// The engine goes by this type: Chromium ignores a style sheet sent as text/plain to a page in
// standards mode. A new kind of file in the map folder may need its own case here. The suffixes
// are compared in lower case.
QByteArray contentType(const QString& path) {
    if (path.endsWith(QLatin1String(".html")))
        return "text/html; charset=utf-8";
    if (path.endsWith(QLatin1String(".js")))
        return "text/javascript";
    if (path.endsWith(QLatin1String(".css")))
        return "text/css";
    if (path.endsWith(QLatin1String(".png")))
        return "image/png";
    return "text/plain";
}

// Serves the map folder of the build, as the maker's site would.
void serveMapFolder(LoopbackHttpServer& server) {
    const QString root = QStringLiteral(KESTROLA_MAP_DIR);
    for (QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        // The address is what follows the root, with its slash: under /build/map the file
        // /build/map/a/b.js is served as /a/b.js. This needs a root without a slash at its end.
        const QString address = path.mid(root.size());
        server.setBody(address, file.readAll(), contentType(address));
    }
}

// The engine's view inside a viewer of the module.
QWebEngineView* engineView(platform::HtmlViewer* viewer) {
    // The search goes through the viewer's children at any depth and gives null when there is no
    // engine view.
    return viewer->findChild<QWebEngineView*>();
}

// Runs the main window against a local copy of the site, with the module of the build and with
// foreign hosts blocked. A test sets fields in the window, opens the map with openMap and checks
// the page inside the callback; what reached the window or the server can be checked afterwards.
class MapViewer : public OpenedWindowTest {
  protected:
    // The site, the module path and the viewer maker are in place before the window opens.
    // TearDown goes the other way: the window closes first, while what it may still use is there.
    void SetUp() override {
        serveMapFolder(site);
        siteBase.emplace(platform::overrideSiteBaseForTesting(site.baseUrl()));
        module.emplace(mapviewer::overrideModulePathForTesting(QStringLiteral(KESTROLA_MAP_VIEWER_MODULE)));
        platform::installHtmlViewerMaker([this](QWidget* parent) {
            platform::HtmlViewer* made = mapviewer::makeModuleViewer(parent);
            // The interceptor is set before the dialog gets the viewer, so the page the dialog
            // then loads is already held to this machine.
            if (QWebEngineView* view = engineView(made))
                view->page()->profile()->setUrlRequestInterceptor(&onlyLoopback);
            viewer = made;
            return made;
        });
        OpenedWindowTest::SetUp();
        window->TabPanel1->setCurrentIndex(2);
    }
    void TearDown() override {
        OpenedWindowTest::TearDown();
        platform::installHtmlViewerMaker(nullptr);
        module.reset();
        siteBase.reset();
    }

    // Opens the map through the Geotag... button; whileShown runs while the dialog is shown.
    void openMap(const std::function<void(winGeodata&)>& whileShown) {
        // Queued before the click, because the click opens the dialog that the function is meant
        // for. A failed ASSERT inside the function leaves just that function; the checks after
        // openMap still run.
        ModalSeam::queueAnswer(
            [whileShown](QDialog* dialog) { whileShown(*qobject_cast<winGeodata*>(dialog)); });
        QTest::mouseClick(window->btnGeotag, Qt::LeftButton);
    }
    // Needs a living viewer, so it belongs inside the callback of openMap. Scripts that are run
    // for their effect end in a short string such as 'added', which gives the call a plain result.
    QString evaluate(const QString& script) { return viewer->EvaluateJavaScript(script, kPatienceMs); }
    // Waits until the page shows the pawn; its position is then in zzadr.
    bool waitForPawn() {
        // Reading through window gives an empty string while the page has not set the variable;
        // the bare name would raise an error in the script.
        return QTest::qWaitFor([this] { return !evaluate(QStringLiteral("window.zzadr || ''")).isEmpty(); },
                               kPatienceMs);
    }
    static bool isOpen() { return platform::SharedInstance<winGeodata>::openOrNull() != nullptr; }
    // Latitude, longitude and elevation, in the order the expectations use.
    QStringList geotags() const {
        return {window->GeoLatitude->text(), window->GeoLongitude->text(), window->GeoElevation->text()};
    }

    LoopbackHttpServer site;
    OnlyLoopback onlyLoopback;
    // Becomes null by itself when the viewer is deleted, rather than pointing to a dead object.
    QPointer<platform::HtmlViewer> viewer;
    // Optional, so that the override begins in SetUp and ends in TearDown, at a chosen point
    // between the other steps.
    std::optional<platform::ScopedOverride<QString>> siteBase;
    std::optional<platform::ScopedOverride<QString>> module;
};

// A port on 127.0.0.1 on which nothing listens.
quint16 closedPort() {
    QTcpServer probe;
    // Port 0 lets the system pick a free one. It has to be read before the server closes, since a
    // closed server reports 0.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

TEST_F(MapViewer, TheBundledPageIsAskedForWithThePercentEncodedQueryAndOpensThere) {
    window->GeoLatitude->setText(QStringLiteral("48.8584"));
    // The decimal comma travels as typed, encoded as %2C, and the page still places the pawn at
    // 2.294500.
    window->GeoLongitude->setText(QStringLiteral("2,2945"));
    openMap([&](winGeodata&) {
        ASSERT_TRUE(waitForPawn());
        EXPECT_EQ(evaluate(QStringLiteral("zzadr")), QStringLiteral("Position:48.858400,2.294500"));
    });
    EXPECT_TRUE(site.requests().contains(QStringLiteral("GET ") + kPage +
                                         QStringLiteral("?lat=48.8584&lon=2%2C2945")))
        << describe(site.requests());
    // Leaflet comes with the page.
    EXPECT_TRUE(site.requests().contains(QStringLiteral("GET /downloads/kestrola/files/leaflet/leaflet.js")));
    // Beyond its own site the page asks for the map's tiles and the address only.
    EXPECT_TRUE(onlyLoopback.blockedHosts.contains(QStringLiteral("tile.openstreetmap.org")));
    // The address service is allowed but not required, so the test does not depend on that request
    // having been made yet. Whatever remains in the set after this is a host the page should not
    // ask for.
    onlyLoopback.blockedHosts.subtract(
        {QStringLiteral("tile.openstreetmap.org"), QStringLiteral("nominatim.openstreetmap.org")});
    EXPECT_TRUE(onlyLoopback.blockedHosts.isEmpty()) << describe(onlyLoopback.blockedHosts.values());
}

TEST_F(MapViewer, APawnPlacedThroughThePageFillsTheMainWindow) {
    window->GeoElevation->setText(QStringLiteral("120"));
    window->CheckBoxAddress->setChecked(true);
    window->EditComment->setPlainText(QStringLiteral("Holiday \U0001F3D6"));
    openMap([&](winGeodata& dialog) {
        ASSERT_TRUE(waitForPawn());
        // The page reports six decimals, so -33.8568 arrives as -33.856800. The elevation does not
        // come from the page and stays at 120.
        evaluate(QStringLiteral("placePawn(-33.8568, 151.2153)"));
        QTest::mouseClick(dialog.BtnGet3, Qt::LeftButton);
        // This button takes the position over and closes the map, unlike the one that stores the
        // start position.
        EXPECT_FALSE(isOpen());
    });
    EXPECT_EQ(geotags(), QStringList({QStringLiteral("-33.856800"), QStringLiteral("151.215300"),
                                      QStringLiteral("120")}));
    // Offline there is no address, and the comment keeps its text.
    EXPECT_EQ(window->EditComment->toPlainText(), QStringLiteral("Holiday \U0001F3D6"));
}

TEST_F(MapViewer, SetAsStartupRewritesTheDefaultCoordinatesInThePreferencesFile) {
    // The third text is written in pieces because a hex escape takes in the hex digits that follow
    // it: "\x011" would be a single character instead of the character 1 followed by the digit 1.
    app.setCoords = {QStringLiteral("52.5"), QStringLiteral("13.4"),
                     QStringLiteral("Home\x01"
                                    "1\x01"
                                    "2")};
    openMap([&](winGeodata& dialog) {
        ASSERT_TRUE(waitForPawn());
        evaluate(QStringLiteral("placePawn(59.3293, 18.0686)"));
        QTest::mouseClick(dialog.BtnSetPref3, Qt::LeftButton);
        // After storing, the button is disabled and the map stays open.
        EXPECT_FALSE(dialog.BtnSetPref3->isEnabled());
        EXPECT_TRUE(isOpen());
    });
    // The window's fields were empty: the map opened at the old defaults.
    EXPECT_TRUE(
        site.requests().contains(QStringLiteral("GET ") + kPage + QStringLiteral("?lat=52.5&lon=13.4")));
    QStringList file;
    ASSERT_TRUE(platform::readLines(test.environment.config() + QStringLiteral("/kst-prefs.ini"), file));
    const qsizetype section = file.indexOf(QStringLiteral("[coordinate]"));
    // indexOf gives -1 for a missing section, and the three lines would then be read from the top
    // of the file.
    ASSERT_GE(section, 0);
    // The two coordinates are rewritten with six decimals, while the third line keeps its text and
    // its separators.
    EXPECT_EQ(file.mid(section + 1, 3), QStringList({QStringLiteral("59.329300"), QStringLiteral("18.068600"),
                                                     QStringLiteral("Home\x01"
                                                                    "1\x01"
                                                                    "2")}));
    // Storing the start position does not fill the fields of the main window.
    EXPECT_EQ(geotags(), QStringList({QString(), QString(), QString()}));
}

TEST_F(MapViewer, ARefusedConnectionShowsTheViewersError) {
    // Lies over the fixture's override and ends with the test body, before TearDown ends the outer
    // one.
    const auto closedSite =
        platform::overrideSiteBaseForTesting(QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
    QString shown;
    openMap([&](winGeodata& dialog) {
        // A second answer, queued while the map is shown, meets the error box. The box comes up
        // during the wait below, which keeps the event loop running.
        ModalSeam::queueAnswer([&](QDialog* box) {
            if (auto* message = qobject_cast<QMessageBox*>(box))
                shown = message->text();
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, kPatienceMs));
        // The error does not close the map.
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_TRUE(shown.contains(QStringLiteral("ERR_CONNECTION_REFUSED"))) << shown.toStdString();
}

TEST_F(MapViewer, WithoutASiteThePageOpensFromDiskWithItsLeaflet) {
    const auto noSite = platform::overrideSiteBaseForTesting(QString());
    const auto mapFolder = mappage::overrideMapFolderForTesting(QStringLiteral(KESTROLA_MAP_DIR));
    openMap([&](winGeodata&) {
        ASSERT_TRUE(waitForPawn());
        // The type is "function" when Leaflet has been loaded, here from the folder on disk.
        EXPECT_EQ(evaluate(QStringLiteral("typeof L.map")), QStringLiteral("function"));
        // The query is kept on a file address too. The fields are empty, so these are the
        // coordinates the map starts with.
        EXPECT_EQ(evaluate(QStringLiteral("location.protocol + location.search")),
                  QStringLiteral("file:?lat=52.139614&lon=6.2078"));
    });
    // The local server still runs in this test, so an empty list shows that the page did not turn
    // to it.
    EXPECT_TRUE(site.requests().isEmpty());
}

TEST_F(MapViewer, ThePageOpensNoWindowLeavesNotForAnotherOriginAndGetsNoPermission) {
    LoopbackHttpServer elsewhere;
    elsewhere.setBody(QStringLiteral("/away"), "<p>away</p>", "text/html");
    const QString away = elsewhere.baseUrl() + QStringLiteral("/away");
    openMap([&](winGeodata&) {
        ASSERT_TRUE(waitForPawn());
        // A refused window.open gives null in the script, and String turns it into a text that can
        // be compared.
        EXPECT_EQ(evaluate(QStringLiteral("String(window.open('%1'))").arg(away)), QStringLiteral("null"));
        // The assignment merely starts a navigation, so the script can still return its string.
        // Whether the page left is checked further down.
        evaluate(QStringLiteral("location.href = '%1'; 'asked'").arg(away));
        evaluate(QStringLiteral("navigator.geolocation.getCurrentPosition("
                                "function () { window.asked = 'granted'; },"
                                "function (error) { window.asked = 'refused ' + error.code; }); 'asked'"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !evaluate(QStringLiteral("window.asked || ''")).isEmpty(); },
                                    kPatienceMs));
        // Code 1 is the web standard's answer for a denied permission, as opposed to a position
        // that could not be found.
        EXPECT_EQ(evaluate(QStringLiteral("window.asked")), QStringLiteral("refused 1"));
        // The function belongs to the map page. A newly loaded document would not have it, so the
        // page is still the same.
        EXPECT_EQ(evaluate(QStringLiteral("typeof placePawn")), QStringLiteral("function"));
    });
    EXPECT_TRUE(elsewhere.requests().isEmpty()) << describe(elsewhere.requests());
}

// Edit > Delete and Select All reach the page: Delete takes the selection of the page's field and
// nothing where there is only the caret; Select All selects the field's whole text.
TEST_F(MapViewer, DeleteAndSelectAllFromTheMenuActOnThePage) {
    openMap([&](winGeodata& dialog) {
        ASSERT_TRUE(waitForPawn());
        dialog.activateWindow();
        dialog.map->setFocus();
        // The menu commands act on the viewer that holds the keyboard focus. The focus may lie on
        // a child of the viewer, hence the search for the enclosing one.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return platform::enclosingHtmlViewer(QApplication::focusWidget()) == dialog.map; },
            kPatienceMs));
        // The range 1 to 3 of abcdef selects "bc", so Delete must leave "adef".
        evaluate(QStringLiteral("var field = document.createElement('input'); field.value = 'abcdef';"
                                " document.body.appendChild(field); field.focus();"
                                " field.setSelectionRange(1, 3); 'added'"));
        dialog.EditClear()->trigger();
        // The command takes effect in the engine's own time, so the value is polled instead of
        // read once.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return evaluate(QStringLiteral("field.value")) == "adef"; }, kPatienceMs))
            << evaluate(QStringLiteral("field.value")).toStdString();

        evaluate(QStringLiteral("field.setSelectionRange(2, 2); 'caret'"));
        dialog.EditClear()->trigger();
        // With the caret at 2 and nothing selected the text stays whole. A deletion that came late
        // would still show below, where the selection must reach to 4.
        EXPECT_EQ(evaluate(QStringLiteral("field.value")), QStringLiteral("adef"));

        dialog.EditSelectAll()->trigger();
        const QString wholeText = QStringLiteral("field.selectionStart + '-' + field.selectionEnd");
        EXPECT_TRUE(QTest::qWaitFor([&] { return evaluate(wholeText) == "0-4"; }, kPatienceMs))
            << evaluate(wholeText).toStdString();
    });
}

TEST(ConfinedPageOrigin, NavigationStaysAtTheHomeOrigin) {
    const QUrl file(QStringLiteral("file:///opt/map/page.html?lat=1&lon=2"));
    const QUrl site(QStringLiteral("https://maps.example.org/page.html?lat=1"));
    // For a home page on disk the path must match and the query may differ, so another file in the
    // same folder is foreign. For a web page scheme, host and port count and the path is free; 443
    // is the default port of https and equals no port. An empty home matches nothing.
    const struct {
        QUrl home;
        const char* target;
        bool same;
    } cases[] = {
        {file, "file:///opt/map/page.html?lat=3", true},
        {file, "file:///opt/map/other.html", false},
        {file, "file:///etc/passwd", false},
        {site, "https://maps.example.org/other.html#x", true},
        {site, "https://maps.example.org:443/", true},
        {site, "https://maps.example.org:8443/", false},
        {site, "http://maps.example.org/", false},
        {site, "https://evil.example.org/", false},
        {QUrl(), "https://maps.example.org/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(webengine::isSameOrigin(c.home, QUrl(QString::fromLatin1(c.target))), c.same) << c.target;
}

TEST(WebEngineSandbox, IsSwitchedOffOnlyForRootAndSaysSo) {
    const QByteArray variable = "QTWEBENGINE_DISABLE_SANDBOX";
    // Removed first, so the outcome does not depend on the environment the tests are started in.
    qunsetenv(variable);
    std::ostringstream note;
    EXPECT_FALSE(webengine::switchSandboxOffForRoot(false, note));
    EXPECT_FALSE(qEnvironmentVariableIsSet(variable));
    EXPECT_EQ(note.str(), "");

    // Chromium does not start as root with its sandbox on, which is why root is the case that
    // switches it off. The note must name the reason.
    EXPECT_TRUE(webengine::switchSandboxOffForRoot(true, note));
    EXPECT_EQ(qgetenv(variable), "1");
    EXPECT_NE(note.str().find("root"), std::string::npos);
}

TEST_F(MapViewer, TheDialogShowsTheBundledPageWithThePawn) {
    openMap([&](winGeodata& dialog) {
        ASSERT_TRUE(waitForPawn());
        QImage picture;
        // The pawn's position can be known before the engine has painted it, so pictures are taken
        // until one shows the pawn. The last one is kept for the file below.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                picture = dialog.grab().toImage();
                return map_picture::showsBluePawn(picture);
            },
            kPatienceMs));
        // A picture is written only when this variable names a folder.
        if (const QString folder = qEnvironmentVariable("KESTROLA_SCREENSHOT_DIR"); !folder.isEmpty())
            picture.save(folder + QStringLiteral("/geodata-dialog.png"));
    });
}

// The page's own dialogs would be windows of the program that speak for the page, and a prompt a way
// for text into it: the page gets none, neither from its script nor from a click on a file field.
TEST_F(MapViewer, ThePageOpensNoDialogOfItsOwn) {
    QStringList shown;
    QTimer sweeper; // closes any dialog but the map, so that the test never waits for a person
    // The timer also fires inside the event loop of a modal dialog, so it can close a box that
    // would otherwise hold the test up. The class name is noted first and makes the last check
    // fail.
    QObject::connect(&sweeper, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QDialog*>(widget);
                box && box->isVisible() && !qobject_cast<winGeodata*>(box)) {
                shown << QString::fromLatin1(box->metaObject()->className());
                box->reject();
            }
    });
    sweeper.start(20);
    openMap([&](winGeodata&) {
        ASSERT_TRUE(waitForPawn());
        // The zero timeout lets evaluate return before the three calls begin, since they hold the
        // script up while they wait. Refused dialogs answer false for confirm and null for prompt,
        // which join to "false/null".
        evaluate(QStringLiteral(
            "setTimeout(function () { alert('Hello');"
            " window.answer = confirm('Sure?') + '/' + prompt('Password?', ''); }, 0); 'asked'"));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !evaluate(QStringLiteral("window.answer || ''")).isEmpty(); }, kPatienceMs));
        EXPECT_EQ(evaluate(QStringLiteral("window.answer")), QStringLiteral("false/null"));

        // The field is fixed at the top left, 200 by 50 and above the map, so the point 100, 25 is
        // its middle.
        evaluate(
            QStringLiteral("var field = document.createElement('input'); field.type = 'file';"
                           " field.style.cssText = 'position:fixed; left:0; top:0; width:200px; height:50px;"
                           " z-index:9999'; field.onclick = function () { window.clicked = 'yes'; };"
                           " document.body.appendChild(field); 'added'"));
        // Waits until the field has been laid out and is the topmost element at that point; an
        // earlier click would land on the map.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return evaluate(QStringLiteral("String(document.elementFromPoint(100, 25) === field)")) ==
                       "true";
            },
            kPatienceMs));
        // The engine takes mouse input through the view's focus proxy; a click sent to the view
        // itself would not reach the page.
        QTest::mouseClick(engineView(viewer)->focusProxy(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 25));
        // Proves that the click arrived at the field. Without this, an empty list of dialogs would
        // say nothing about the file chooser.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !evaluate(QStringLiteral("window.clicked || ''")).isEmpty(); }, kPatienceMs));
        QTest::qWait(500); // a chooser opens right after the click; a slow one could only be missed here
    });
    EXPECT_EQ(shown, QStringList()) << describe(shown);
}
