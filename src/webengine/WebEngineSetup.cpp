/*
 * Passes the switch through the process environment, which child processes started later inherit
 * by default; without root the environment stays unchanged.
 */
#include "webengine/WebEngineSetup.h"

#include <QByteArray>
#include <QtGlobal>

namespace webengine {

bool switchSandboxOffForRoot(bool runsAsRoot, std::ostream& note) {
    if (!runsAsRoot)
        return false;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    note << "Kestrola runs as root: the sandbox of the map's web engine is switched off for this process."
         << std::endl;
    return true;
}

} // namespace webengine
