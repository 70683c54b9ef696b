#include "mainwindow/Startup.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/PictureAssets.h"
#include "dialogs/MapViewerModule.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowRegistration.h"
#include "platform/ExceptionGuard.h"
#include "texts/MediaFileTypes.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <memory>

namespace {
std::unique_ptr<App> g_appObject;
}

void InitMediaFileTypes() {
    MediaFileTypes::build();
}

void CreateAppObject() {
    g_appObject = std::make_unique<App>();
    QApplication::setApplicationName(QStringLiteral("Kestrola"));
    QApplication::setApplicationVersion(App::ShortVersion() + QStringLiteral(".0.0"));
    // Every window carries the program icon, for the window manager and the task switcher.
    QApplication::setWindowIcon(iconrond());
    g_appObject->setMenuBar(MenuBar1Instance());
}

void BindMenuHandlers() {
    App* app = AppInstance();
    // What a menu handler throws ends at its edge, before Qt's own code.
    QObject::connect(app->MenuBar()->Child(QStringLiteral("About")), &QAction::triggered, app,
                     [app] { platform::guarded([app] { app->About_Action(); }); });
    QObject::connect(app->MenuBar()->Child(QStringLiteral("Preferences")), &QAction::triggered, app,
                     [app] { platform::guarded([app] { app->Preferences_Action(); }); });
}

void StartupInit() {
    // Qt 6 always scales for high resolution screens and follows the desktop's palette.
    InitMediaFileTypes();
    registerWindows();
    CreateAppObject();
    BindMenuHandlers();
}

void OpenDefaultWindow() {
    Window1Instance();
}

void InstallErrorReporter() {
    platform::setUnhandledErrorReporter([](const QString& what) {
        if (App* app = AppInstance())
            app->showMessage(App::ltErrUnexpected() + u'\r' + what, MessageKind::Notice);
    });
}

int RunProgram() {
    InstallErrorReporter();
    // The map's web engine is loaded when the map is first opened, not now.
    mapviewer::installModuleViewer();
    if (!platform::guarded(StartupInit))
        return 1;
    // The opening runs inside the event loop, so that a quit request during it takes effect.
    QTimer::singleShot(0, [] {
        platform::guarded([] { AppInstance()->Event_Opening(); });
        if (!AppInstance()->quitRequested())
            platform::guarded(OpenDefaultWindow);
    });
    int exitCode = QApplication::exec();
    if (AppInstance()->quitRequested())
        exitCode = AppInstance()->requestedExitCode();
    g_appObject.reset();
    return exitCode;
}
