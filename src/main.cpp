/*
 * Creates the guarded application first, so it outlives RunProgram, whose result becomes the exit
 * code.
 */
#include "mainwindow/Startup.h"
#include "platform/GuardedApplication.h"

int main(int argc, char** argv) {
    platform::GuardedApplication application(argc, argv);
    return RunProgram();
}
