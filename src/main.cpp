#include "app/Startup.h"
#include "platform/ExceptionGuard.h"

int main(int argc, char** argv) {
    platform::GuardedApplication application(argc, argv);
    return RunProgram();
}
