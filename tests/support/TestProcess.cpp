/*
 * Sets each variable only when it is unset or empty, so it must run before the application object
 * is created.
 */
#include "support/TestProcess.h"

#include <QtGlobal>
#include <ctime>

void setTestProcessDefaults() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("TZ")) {
        qputenv("TZ", "Europe/Amsterdam");
        tzset();
    }
}
