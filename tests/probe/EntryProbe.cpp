#include "app/App.h"
#include "app/PictureAssets.h"
#include "app/ToolLocator.h"
#include "app/Toolbar1.h"
#include "dialogs/MapPage.h"
#include "dialogs/MapViewerModule.h"
#include "dialogs/winGeodata.h"
#include "mainwindow/Startup.h"
#include "mainwindow/Window1.h"
#include "platform/GuardedApplication.h"
#include "platform/HtmlViewer.h"
#include "platform/Http.h"
#include "platform/ModalSeam.h"
#include "platform/SharedInstance.h"
#include "support/MapPicture.h"
#include "support/WindowSystemInput.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

// The program's entry as a process of its own, started by tests with a command line of their
// choice: main's two lines, with dialogs answered at once by the modal seam. Each message shown is
// printed. Once the opening has finished with the main window on screen, the probe prints what the
// opening left and the window's icon, and closes that window, so that the program ends by itself;
// the exit code is RunProgram's.
//
// With KESTROLA_PROBE_PROCESS set to files (one a line), the probe first lists them, fills in the
// caption "probe", presses Process and prints the status line.
//
// With KESTROLA_PROBE_OPEN_MAP set, the probe first opens the map through the Geotag... button and
// prints whether Qt WebEngine is mapped into the process before and after, and whether the map drew its
// pawn. The map viewer's module and the map folder are those beside the probe unless
// KESTROLA_PROBE_MAP_MODULE and KESTROLA_PROBE_MAP_FOLDER name others.
//
// With KESTROLA_PROBE_WHILE_LISTING set to "close" or "quit", the probe instead asks the program to end
// while the opening waits for ExifTool's tag listing, as the user does: the window manager closes the
// main window, or Ctrl+Q is pressed. It prints what it asked and leaves the program to end by itself.

namespace {

void print(const QString& line) {
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// Which picture the window carries as its icon.
QString iconName(const QWidget* window) {
    const QIcon icon = window->windowIcon();
    if (icon.isNull())
        return QStringLiteral("none");
    const QSize size(48, 48);
    return icon.pixmap(size).toImage() == iconrond().pixmap(size).toImage() ? QStringLiteral("iconrond")
                                                                            : QStringLiteral("another");
}

int openMainWindows() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<Window1*>(widget) && platform::isOpen(widget))
            ++count;
    return count;
}

// A batch run as a user starts it, when the test asks for one.
void processListedFiles(Window1& window) {
    const QString files = qEnvironmentVariable("KESTROLA_PROBE_PROCESS");
    if (files.isEmpty())
        return;
    AppInstance()->theFiles = files.split(u'\n', Qt::SkipEmptyParts);
    window.showFileList();
    window.EditCaption->setText(QStringLiteral("probe"));
    window.Toolbar11->tbProcess->trigger();
    print(QStringLiteral("status ") + window.ProcInfo->text());
}

constexpr int kMapPatienceMs = 60000; // the engine starts slowly on a busy machine

QString yesOrNo(bool yes) {
    return yes ? QStringLiteral("yes") : QStringLiteral("no");
}

bool mapsWebEngine() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngine");
}

bool showsPawn(winGeodata& dialog) {
    return !dialog.map->EvaluateJavaScript(QStringLiteral("window.zzadr || ''"), 1000).isEmpty() &&
           map_picture::showsBluePawn(dialog.grab().toImage());
}

// Whether the map page showed its pawn, both in its script and on screen. A message shown meanwhile
// (a map that cannot be shown) ends the wait.
bool drawsPawn(winGeodata& dialog) {
    const qsizetype messagesBefore = platform::ModalSeam::showings().size();
    const auto messageShown = [messagesBefore] {
        return platform::ModalSeam::showings().size() > messagesBefore;
    };
    return QTest::qWaitFor([&] { return messageShown() || showsPawn(dialog); }, kMapPatienceMs) &&
           !messageShown();
}

void openMapAndReport(Window1& window) {
    print(QStringLiteral("webengine before the map: ") + yesOrNo(mapsWebEngine()));
    platform::ModalSeam::queueAnswer([](QDialog* dialog) {
        auto& map = *qobject_cast<winGeodata*>(dialog);
        const bool drawn = drawsPawn(map);
        print(QStringLiteral("map drawn: ") + yesOrNo(drawn));
        if (const QString folder = qEnvironmentVariable("KESTROLA_SCREENSHOT_DIR"); !folder.isEmpty())
            map.grab().save(folder + QStringLiteral("/geodata-dialog-program.png"));
        map.BtnCancel3->click();
    });
    window.btnGeotag->click();
    print(QStringLiteral("webengine after the map: ") + yesOrNo(mapsWebEngine()));
}

void reportOnceTheOpeningIsDone(QTimer& watcher) {
    const App* app = AppInstance();
    Window1* window = platform::SharedInstance<Window1>::openOrNull();
    if (!app || app->pathToTemp.isEmpty() || !window || !window->isVisible())
        return;
    watcher.stop();
    print(QStringLiteral("windows %1 files %2").arg(openMainWindows()).arg(app->theFiles.size()));
    print(QStringLiteral("icon ") + iconName(window));
    processListedFiles(*window);
    if (qEnvironmentVariableIsSet("KESTROLA_PROBE_OPEN_MAP"))
        openMapAndReport(*window);
    window->close();
}

void askToEndWhileTheListingRuns(QTimer& watcher, const QString& how) {
    const App* app = AppInstance();
    Window1* window = platform::SharedInstance<Window1>::openOrNull();
    if (!app || !window || !window->isVisible() || !app->exifTags.isEmpty())
        return;
    watcher.stop();
    if (how == QStringLiteral("close"))
        window_system_input::requestClose(window);
    else
        window_system_input::pressKey(window, Qt::Key_Q, Qt::ControlModifier);
    print(QStringLiteral("asked during the listing: ") + how);
}

} // namespace

int main(int argc, char** argv) {
    platform::GuardedApplication application(argc, argv);
    platform::ModalSeam::setActive(true);
    const auto noSite = platform::overrideSiteBaseForTesting(QString());
    const auto optRoot = ToolLocator::overrideOptRootForTesting(
        qEnvironmentVariable("KESTROLA_PROBE_OPT_ROOT", QStringLiteral("/opt")));
    const auto mapModule =
        mapviewer::overrideModulePathForTesting(qEnvironmentVariable("KESTROLA_PROBE_MAP_MODULE"));
    const auto mapFolder =
        mappage::overrideMapFolderForTesting(qEnvironmentVariable("KESTROLA_PROBE_MAP_FOLDER"));

    QTimer watcher;
    const QString endWhileListing = qEnvironmentVariable("KESTROLA_PROBE_WHILE_LISTING");
    QObject::connect(&watcher, &QTimer::timeout, [&watcher, &endWhileListing] {
        if (endWhileListing.isEmpty())
            reportOnceTheOpeningIsDone(watcher);
        else
            askToEndWhileTheListingRuns(watcher, endWhileListing);
    });
    watcher.start(10);
    const int exitCode = RunProgram();
    for (const auto& showing : platform::ModalSeam::showings())
        print(QStringLiteral("message ") + QString(showing.text).replace(u'\n', QStringLiteral("\\n")));
    return exitCode;
}
