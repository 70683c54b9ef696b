/*
 * Registers the windows by wrapping the pointer in a finder; null clears it.
 */
#include "app/AppWindows.h"

void registerAppWindows(AppWindows* windows) {
    RegisteredAppWindows::setFinder(windows ? std::function<AppWindows*()>([windows] { return windows; })
                                            : std::function<AppWindows*()>());
}
