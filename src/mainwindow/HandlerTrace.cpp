/*
 * Collects handler names in one list for the whole program while the trace is active.
 */
#include "mainwindow/HandlerTrace.h"

namespace handlertrace {

namespace {
bool s_active = false;
QStringList& recorded() {
    static QStringList list;
    return list;
}
} // namespace

// Switching either way empties the list, so names must be taken before switching off.
void setActive(bool active) {
    s_active = active;
    recorded().clear();
}

void record(const char* handler) {
    if (s_active)
        recorded().append(QString::fromLatin1(handler));
}

QStringList take() {
    QStringList taken;
    taken.swap(recorded());
    return taken;
}

} // namespace handlertrace
