#pragma once

#include <QStringList>

// Every bound window handler announces itself here before it runs. Normally nobody listens; a test
// switches the trace on to see which handlers an event reached, in order.
namespace handlertrace {

void setActive(bool active);
void record(const char* handler);
// The handlers recorded since the last call, oldest first; the record is emptied.
QStringList take();

} // namespace handlertrace
