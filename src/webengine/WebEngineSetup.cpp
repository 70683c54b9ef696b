#include "webengine/WebEngineSetup.h"

#include "webengine/WebEngineViewer.h"

#include <QCoreApplication>
#include <iostream>
#include <unistd.h>

namespace webengine {

void prepareEngine() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    switchSandboxOffForRoot(geteuid() == 0, std::cerr);
}

bool switchSandboxOffForRoot(bool runsAsRoot, std::ostream& note) {
    if (!runsAsRoot)
        return false;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    note << "Kestrola runs as root: the sandbox of the map's web engine is switched off for this process."
         << std::endl;
    return true;
}

void installViewer() {
    platform::installHtmlViewerMaker([](QWidget* parent) { return new WebEngineViewer(parent); });
}

} // namespace webengine
