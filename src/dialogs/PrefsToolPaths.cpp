/*
 * Gives the three tools one way in, although they are located differently: ExifTool's search
 * result is stored here, while the other two are set by the application object and read back from
 * it.
 */
#include "dialogs/PrefsToolPaths.h"

#include "app/App.h"
#include "app/ToolLocator.h"

QString locateTool(App& app, PrefsTool tool, const QString& candidate) {
    QString path = candidate;
    path.remove(u'\r').remove(u'\n');
    switch (tool) {
    case PrefsTool::Exiftool: {
        const QString found = ToolLocator::fromEnvironment().locate(ToolLocator::exiftool(), path);
        if (!found.isEmpty())
            app.pathToExiftool = found;
        // Returning the search result, not the stored path, lets the caller notice a failed search
        // although the old path is kept.
        return found;
    }
    case PrefsTool::Ffmpeg:
        app.GetPathFfmpeg(path);
        return app.pathToffmpeg;
    case PrefsTool::RawConverter:
        app.GetPathLibraw(path);
        return app.pathTodcraw;
    }
    return {};
}

QString toolPath(const App& app, PrefsTool tool) {
    switch (tool) {
    case PrefsTool::Exiftool:
        return app.pathToExiftool;
    case PrefsTool::Ffmpeg:
        return app.pathToffmpeg;
    case PrefsTool::RawConverter:
        return app.pathTodcraw;
    }
    return {};
}
