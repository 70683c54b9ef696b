/*
 * Keeps a list of announced handlers with their nesting depth. record hands out a Running whose
 * destructor lowers the shared count again, and the two take functions read the list and empty it.
 */
#include "platform/HandlerTrace.h"

#include <QList>
#include <utility>

namespace handlertrace {

namespace {
bool s_active = false;
int s_running = 0;
// Each recorded handler with the number of handlers that were running when it began.
QList<std::pair<QString, int>>& recorded() {
    static QList<std::pair<QString, int>> list;
    return list;
}
} // namespace

Running::~Running() {
    if (m_counted)
        --s_running;
}

void setActive(bool active) {
    s_active = active;
    recorded().clear();
}

Running record(const char* handler) {
    // The depth is stored before the count rises: a handler reached directly gets 0, one raised
    // inside it gets 1.
    if (s_active)
        recorded().append({QString::fromLatin1(handler), s_running});
    Running running;
    running.m_counted = true;
    // Counted while the trace is off too, so that switching it on inside a running handler still
    // gives true depths.
    ++s_running;
    return running;
}

QStringList take() {
    QStringList taken;
    for (const auto& [handler, depth] : std::as_const(recorded()))
        taken.append(handler);
    recorded().clear();
    return taken;
}

QStringList takeOutermost() {
    QStringList taken;
    for (const auto& [handler, depth] : std::as_const(recorded()))
        if (depth == 0)
            taken.append(handler);
    recorded().clear();
    return taken;
}

} // namespace handlertrace
