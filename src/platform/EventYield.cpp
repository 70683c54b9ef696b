/*
 * Makes a single time-limited processEvents call with user input held back.
 */
#include "platform/EventYield.h"

#include <QCoreApplication>

namespace platform {

void handleEventsButInput(int maxMilliseconds) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, maxMilliseconds);
}

} // namespace platform
