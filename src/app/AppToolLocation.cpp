/*
 * Sets each helper tool's path to what the locator finds; only a missing ExifTool ends the
 * program.
 */
#include "app/App.h"
#include "app/ToolLocator.h"

void App::GetPathExiftool(const QString& path) {
    pathToExiftool = ToolLocator::fromEnvironment().locate(ToolLocator::exiftool(), path);
    if (!pathToExiftool.isEmpty())
        return;
    // Quit only records and posts the request, so Event_Opening checks quitRequested() after this
    // call.
    showMessage(ltMsgExiftool1(), MessageKind::Notice);
    Quit();
}

void App::GetPathFfmpeg(const QString& path) {
    pathToffmpeg = ToolLocator::fromEnvironment().locate(ToolLocator::ffmpeg(), path);
}

void App::GetPathLibraw(const QString& path) {
    pathTodcraw = ToolLocator::fromEnvironment().locate(ToolLocator::rawConverter(), path);
}
