#include "support/PaintClock.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

PaintClock::PaintClock(QWidget& painted) : m_painted(painted) {
    m_painted.installEventFilter(this);
    QObject::connect(&m_asker, &QTimer::timeout, &m_painted, qOverload<>(&QWidget::update));
    m_asker.start(20);
    m_clock.start();
}

PaintClock::~PaintClock() {
    m_painted.removeEventFilter(this);
}

void PaintClock::stop() {
    if (m_stoppedAt >= 0)
        return;
    m_stoppedAt = m_clock.elapsed();
    m_asker.stop();
}

qint64 PaintClock::span() const {
    return m_paints.size() < 2 ? 0 : m_paints.last() - m_paints.first();
}

qint64 PaintClock::longestGap() const {
    QList<qint64> moments = QList<qint64>{0} + m_paints;
    moments << (m_stoppedAt >= 0 ? m_stoppedAt : m_clock.elapsed());
    qint64 longest = 0;
    for (qsizetype i = 1; i < moments.size(); ++i)
        longest = std::max(longest, moments[i] - moments[i - 1]);
    return longest;
}

bool PaintClock::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_painted && event->type() == QEvent::Paint && m_stoppedAt < 0)
        m_paints << m_clock.elapsed();
    return false;
}
