/*
 * Delivers each event inside guarded; when a handler throws, the event counts as not handled.
 */
#include "platform/GuardedApplication.h"

#include "platform/ExceptionGuard.h"

namespace platform {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace platform
