#include "app/App.h"
#include "app/VersionCheck.h"
#include "app/WritableTags.h"
#include "mainwindow/Window1.h"
#include "platform/Folders.h"
#include "platform/Shell.h"

#include <QSysInfo>

namespace {
constexpr int kToolTimeOutMs = 10000;
}

// Each step that may ask the program to quit is followed by a check, so that nothing after such a
// request runs (and a missing ExifTool gives one message only).
void App::Event_Opening() {
    errMsg.clear();
    AllowAutoQuit(true);
    Preferences(QStringLiteral("R"));
    if (quitRequested())
        return;
    Window1Instance()->show();
    osversionText = QSysInfo::prettyProductName();
    theFiles.clear();
    previewWin = {0, 0, 0};

    GetPathExiftool(pathToExiftool);
    if (quitRequested())
        return;
    GetPathLibraw(pathTodcraw);
    GetPathFfmpeg(pathToffmpeg);

    platform::Shell shell;
    shell.setTimeOut(kToolTimeOutMs);
    shell.execute(pathToExiftool, {QStringLiteral("-listw")});
    const auto tags = parseWritableTags(shell.result());
    shell.close();
    if (!tags) {
        showMessage(ltMsgExiftool2(), QString());
        Quit();
        return;
    }
    exifTags = *tags;

    pathToTemp = platform::documentsFolder() + u'/';
    versioncheck::run(*this);
    useDate = 0;
    removeData = 0;
}
