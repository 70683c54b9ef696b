#include "app/App.h"
#include "app/PictureAssets.h"
#include "app/ToolLocator.h"
#include "app/Toolbar1.h"
#include "mainwindow/Startup.h"
#include "mainwindow/Window1.h"
#include "platform/GuardedApplication.h"
#include "platform/Http.h"
#include "platform/ModalSeam.h"
#include "platform/SharedInstance.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>

// The program's entry as a process of its own, started by tests with a command line of their
// choice: main's two lines, with dialogs answered at once by the modal seam. Each message shown is
// printed. Once the opening has finished with the main window on screen, the probe prints what the
// opening left and the window's icon, and closes that window, so that the program ends by itself;
// the exit code is RunProgram's. With KESTROLA_PROBE_PROCESS set to files (one a line), the probe
// first lists them, fills in the caption "probe", presses Process and prints the status line.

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

void reportOnceTheOpeningIsDone(QTimer& watcher) {
    const App* app = AppInstance();
    Window1* window = platform::SharedInstance<Window1>::openOrNull();
    if (!app || app->pathToTemp.isEmpty() || !window || !window->isVisible())
        return;
    watcher.stop();
    print(QStringLiteral("windows %1 files %2").arg(openMainWindows()).arg(app->theFiles.size()));
    print(QStringLiteral("icon ") + iconName(window));
    processListedFiles(*window);
    window->close();
}

} // namespace

int main(int argc, char** argv) {
    platform::GuardedApplication application(argc, argv);
    platform::ModalSeam::setActive(true);
    const auto noSite = platform::overrideSiteBaseForTesting(QString());
    const auto optRoot = ToolLocator::overrideOptRootForTesting(
        qEnvironmentVariable("KESTROLA_PROBE_OPT_ROOT", QStringLiteral("/opt")));

    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&watcher] { reportOnceTheOpeningIsDone(watcher); });
    watcher.start(10);
    const int exitCode = RunProgram();
    for (const auto& showing : platform::ModalSeam::showings())
        print(QStringLiteral("message ") + QString(showing.text).replace(u'\n', QStringLiteral("\\n")));
    return exitCode;
}
