#pragma once

#include <QString>
#include <functional>

namespace platform {

// Shows the user a plain message about an error that ended an action. Set by the application core;
// until then errors are only written to the debug log.
void setUnhandledErrorReporter(std::function<void(const QString&)> reporter);
void reportUnhandledError(const QString& what);

// Runs an action and keeps any exception from leaving it: the user is told, the program goes on.
// Returns false when the action failed.
bool guarded(const std::function<void()>& action);

} // namespace platform
