/*
 * Notes the time of each paint event that the widget receives while a timer keeps asking for
 * updates, and works out the gaps from that list afterwards. The widget must outlive the clock,
 * which holds a reference to it.
 */
#include "support/PaintClock.h"

#include <QDateTime>
#include <QEvent>
#include <QWidget>

#include <algorithm>

PaintClock::PaintClock(QWidget& painted)
    : m_painted(painted), m_startedAt(QDateTime::currentMSecsSinceEpoch()) {
    m_painted.installEventFilter(this);
    QObject::connect(&m_asker, &QTimer::timeout, &m_painted, qOverload<>(&QWidget::update));
    m_asker.start(20);
}

PaintClock::~PaintClock() {
    m_painted.removeEventFilter(this);
}

void PaintClock::stop() {
    if (m_stoppedAt >= 0)
        return;
    m_stoppedAt = QDateTime::currentMSecsSinceEpoch();
    m_asker.stop();
}

qint64 PaintClock::longestGap() const {
    return longestGapWithin(m_startedAt,
                            m_stoppedAt >= 0 ? m_stoppedAt : QDateTime::currentMSecsSinceEpoch());
}

qint64 PaintClock::longestGapWithin(qint64 from, qint64 to) const {
    qint64 longest = 0;
    // From 0 to 100 with paints at 30 and 80, the gaps are 30, 50 and 20, so the result is 50.
    qint64 previous = from;
    for (const qint64 paint : m_paints) {
        if (paint <= from || paint >= to)
            continue;
        longest = std::max(longest, paint - previous);
        previous = paint;
    }
    return std::max(longest, to - previous);
}

bool PaintClock::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_painted && event->type() == QEvent::Paint && m_stoppedAt < 0)
        m_paints << QDateTime::currentMSecsSinceEpoch();
    // False lets the event go on to the widget, which still paints itself.
    return false;
}
