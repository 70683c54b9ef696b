#include "mainwindow/WindowRegistration.h"
#include "platform/GuardedApplication.h"
#include "platform/ModalSeam.h"
#include "support/TestProcess.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setTestProcessDefaults();
    ::testing::InitGoogleTest(&argc, argv);
    platform::GuardedApplication application(argc, argv);
    // No modal dialog may ever wait for a person in a test.
    platform::ModalSeam::setActive(true);
    registerWindows();
    return RUN_ALL_TESTS();
}
