#include "mainwindow/WindowRegistration.h"
#include "platform/GuardedApplication.h"
#include "platform/ModalSeam.h"
#include "support/TestProcess.h"
#include "webengine/WebEngineSetup.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setTestProcessDefaults();
    ::testing::InitGoogleTest(&argc, argv);
    // As the program does: the engine's sandbox stays on unless the tests run as root.
    webengine::prepareEngine();
    platform::GuardedApplication application(argc, argv);
    // No modal dialog may ever wait for a person in a test.
    platform::ModalSeam::setActive(true);
    registerWindows();
    return RUN_ALL_TESTS();
}
