#include "app/App.h"
#include "app/AppWindows.h"
#include "app/VersionCheck.h"
#include "app/WritableTags.h"
#include "platform/Exceptions.h"
#include "platform/Folders.h"
#include "platform/Shell.h"

#include <QScopedValueRollback>
#include <QSysInfo>

namespace {

constexpr int kToolTimeOutMs = 10000;
platform::OverridableValue<int>& toolTimeOutForTesting() {
    static platform::OverridableValue<int> milliseconds{0};
    return milliseconds;
}
constexpr int kExitWithoutPreferences = 1;

// Without its preferences file the program cannot keep what the user sets: the user is told why,
// and the program ends with an error code.
bool readPreferencesOrQuit(App& app) {
    try {
        app.Preferences(PreferencesAction::Read);
        return true;
    } catch (const platform::IOException& error) {
        app.showMessage(App::ltMsgPrefsUnreadable().arg(QString::fromStdString(error.what())),
                        MessageKind::Notice);
        app.Quit(kExitWithoutPreferences);
        return false;
    }
}

} // namespace

platform::ScopedOverride<int> App::overrideToolTimeOutForTesting(int milliseconds) {
    return {toolTimeOutForTesting(), milliseconds};
}

// Each step that may ask the program to quit is followed by a check, so that nothing after such a
// request runs (and a missing ExifTool gives one message only).
void App::Event_Opening() {
    errMsg.clear();
    AllowAutoQuit(true);
    if (!readPreferencesOrQuit(*this))
        return;
    appWindows().showMainWindow();
    const QScopedValueRollback opening(isOpening, true);
    osversionText = QSysInfo::prettyProductName();
    theFiles.clear();
    previewWin = {0, 0, 0};

    GetPathExiftool(pathToExiftool);
    if (quitRequested())
        return;
    GetPathLibraw(pathTodcraw);
    GetPathFfmpeg(pathToffmpeg);

    platform::Shell shell;
    const int timeOut = toolTimeOutForTesting().value();
    shell.setTimeOut(timeOut > 0 ? timeOut : kToolTimeOutMs);
    // A warning on the error output (a Perl locale warning, a configuration file) is no tag name.
    shell.setMergeErrorOutput(false);
    // The main window, shown above, is painted while ExifTool lists its tags, which takes a second.
    shell.setPaintsWhileWaiting(true);
    shell.execute(pathToExiftool, {QStringLiteral("-listw")});
    const auto tags = parseWritableTags(shell.result());
    shell.close();
    if (!tags) {
        showMessage(ltMsgExiftool2(), MessageKind::Notice);
        Quit();
        return;
    }
    exifTags = *tags;

    pathToTemp = platform::documentsFolder() + u'/';
    versioncheck::run(*this);
    useDate = DateSourceChoice::DateFields;
    removeData = RemovalChoice::None;
}
