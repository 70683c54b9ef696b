#include "app/AppWindows.h"

#include <stdexcept>

namespace {
AppWindows* g_windows = nullptr;
}

void registerAppWindows(AppWindows* windows) {
    g_windows = windows;
}

AppWindows& appWindows() {
    if (!g_windows)
        throw std::logic_error(
            "The application object reached for a window before the windows were registered");
    return *g_windows;
}
