#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

class QWidget;

// When a widget was painted between the clock's start and stop, asking for a repaint every 20 ms as a
// desktop uncovering the window would. The start and the stop count as paints, so a stretch without
// one at either end of the measured work counts as a gap too.
class PaintClock : public QObject {
  public:
    explicit PaintClock(QWidget& painted);
    ~PaintClock() override;
    PaintClock(const PaintClock&) = delete;
    PaintClock& operator=(const PaintClock&) = delete;

    // Ends the measured stretch; later paints are not counted.
    void stop();

    // Milliseconds from the first to the last paint; 0 with fewer than two.
    qint64 span() const;
    // The longest stretch in milliseconds without a paint, the start and stop included.
    qint64 longestGap() const;
    qsizetype paintCount() const { return m_paints.size(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& m_painted;
    QTimer m_asker;
    QElapsedTimer m_clock;
    QList<qint64> m_paints; // milliseconds since the start
    qint64 m_stoppedAt = -1;
};
