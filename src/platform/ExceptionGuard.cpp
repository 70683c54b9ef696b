/*
 * Turns an exception that escapes an action into a log line and, once a reporter is set, a call to
 * it. guarded catches, reportUnhandledError logs first and then calls the reporter, and an
 * exception from the reporter itself ends there.
 */
#include "platform/ExceptionGuard.h"

#include <QDebug>
#include <exception>

namespace platform {

namespace {
std::function<void(const QString&)>& reporterSlot() {
    static std::function<void(const QString&)> reporter;
    return reporter;
}
bool& reportingNow() {
    static bool busy = false;
    return busy;
}
} // namespace

void setUnhandledErrorReporter(std::function<void(const QString&)> reporter) {
    reporterSlot() = std::move(reporter);
}

void reportUnhandledError(const QString& what) {
    qWarning().noquote() << "Kestrola: unhandled error:" << what;
    // An error that arrives while the reporter is still running is only logged, so reports never
    // nest.
    if (!reporterSlot() || reportingNow())
        return;
    reportingNow() = true;
    try {
        reporterSlot()(what);
    } catch (...) {
        qWarning() << "Kestrola: the error report itself failed";
    }
    reportingNow() = false;
}

bool guarded(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        reportUnhandledError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportUnhandledError(QStringLiteral("unknown error"));
    }
    return false;
}

} // namespace platform
