#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

class QWidget;

// When a widget was painted between the clock's start and stop, asking for a repaint every 20 ms as a
// desktop uncovering the window would. The moments are read on the system clock, in milliseconds since
// 1970, so that they compare with moments noted by other programs.
class PaintClock : public QObject {
  public:
    explicit PaintClock(QWidget& painted);
    ~PaintClock() override;
    PaintClock(const PaintClock&) = delete;
    PaintClock& operator=(const PaintClock&) = delete;

    // The benchmark's measure of a whole run (bench/WindowRun.cpp, which builds this helper too).
    // Ends the measured stretch; later paints are not counted.
    void stop();
    // The longest stretch in milliseconds without a paint from the start to the stop (or now), the two
    // ends counted as paints, so that a stretch without one at either end of the measured work counts.
    qint64 longestGap() const;

    // The tests' measure: the longest stretch without a paint from `from` to `to`, such as one run of
    // a stand-in tool; the whole stretch when nothing was painted within it.
    qint64 longestGapWithin(qint64 from, qint64 to) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& m_painted;
    QTimer m_asker;
    QList<qint64> m_paints;
    qint64 m_startedAt;
    qint64 m_stoppedAt = -1;
};
