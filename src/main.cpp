#include "mainwindow/Startup.h"
#include "platform/GuardedApplication.h"
#include "webengine/WebEngineSetup.h"

int main(int argc, char** argv) {
    webengine::prepareEngine();
    platform::GuardedApplication application(argc, argv);
    webengine::installViewer();
    return RunProgram();
}
