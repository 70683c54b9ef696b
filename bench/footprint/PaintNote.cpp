// Preloaded (LD_PRELOAD) into each program the footprint benchmark starts, so that the program itself
// stays as it is: once the program's first window has been painted, it writes the time on
// CLOCK_MONOTONIC, in nanoseconds, into the file that KESTROLA_BENCH_PAINT_NOTE names.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <time.h>

namespace {

void notePainted() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    QFile note(qEnvironmentVariable("KESTROLA_BENCH_PAINT_NOTE"));
    if (note.open(QIODevice::WriteOnly))
        note.write(QByteArray::number(qint64(now.tv_sec) * 1000000000 + now.tv_nsec));
}

class FirstPaintWatcher : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Noted once the whole window is painted and handed to its surface, after this event.
            QTimer::singleShot(0, [] { notePainted(); });
        }
        return false;
    }
};

// Runs when the application object is made.
void watchForTheFirstPaint() {
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatcher);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheFirstPaint)
