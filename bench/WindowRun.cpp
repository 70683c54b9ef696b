/*
 * Drives the real main window through a batch and measures it from inside the same process.
 * process sets the application's tool and file list, fills the form and clicks the Process button;
 * while the click is handled, PaintClock follows the status line and ToolRunWatch looks for
 * ExifTool children every millisecond. What the caller does between two tool runs is timed by the
 * watch and taken off the result. The log of the run can be read afterwards for its commands.
 */
#include "WindowRun.h"

#include "app/App.h"
#include "app/Toolbar1.h"
#include "batch/RunLog.h"
#include "mainwindow/Window1.h"
#include "support/PaintClock.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <unistd.h>

namespace bench {

namespace {

// The processes this one has started and not yet reaped (the window's ExifTool, while it runs).
QList<QByteArray> childProcesses() {
    // The main thread's id equals the process id on Linux, so this path lists the children which
    // the main thread started.
    const QString pid = QString::number(::getpid());
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    if (!children.open(QIODevice::ReadOnly))
        return {};
    return children.readAll().simplified().split(' ');
}

// Calls `between` whenever the event loop turns while no ExifTool of the run is under way, with
// how many have ended; notes the time spent in it.
class ToolRunWatch {
  public:
    // Keeps only a reference, so the function must outlive the watch. When it is empty the timer
    // never starts, look never calls it and nanoseconds stays 0.
    explicit ToolRunWatch(const WindowRun::BetweenToolRuns& between) : m_between(between) {
        QObject::connect(&m_asker, &QTimer::timeout, [this] { look(); });
        if (m_between)
            m_asker.start(1);
    }
    qint64 nanoseconds() const { return m_nanoseconds; }

  private:
    void look() {
        QList<QByteArray> running = childProcesses();
        // Splitting an empty list of children gives one empty entry, which would otherwise pass
        // for a running process.
        running.removeAll(QByteArray());
        // One process is met at many ticks; the set counts it once. With nobody running, all those
        // seen have ended, so the size of the set is the number of ended runs.
        for (const QByteArray& pid : running)
            m_seen.insert(pid);
        if (!running.isEmpty())
            return;
        QElapsedTimer timer;
        timer.start();
        m_between(m_seen.size());
        m_nanoseconds += timer.nsecsElapsed();
    }

    const WindowRun::BetweenToolRuns& m_between;
    QTimer m_asker;
    QSet<QByteArray> m_seen;
    qint64 m_nanoseconds = 0;
};

} // namespace

WindowRun::WindowRun(FormFiller fill) : m_fill(std::move(fill)) {}

qint64 WindowRun::process(const QStringList& files, const QString& exiftool) {
    return process(files, exiftool, {});
}

qint64 WindowRun::process(const QStringList& files, const QString& exiftool, const BetweenToolRuns& between) {
    App& app = *AppInstance();
    Window1& window = *Window1Instance();
    window.show();
    app.pathToExiftool = exiftool;
    app.theFiles = files;
    // Must follow the assignment of theFiles, which it is there to show.
    window.showFileList();
    m_fill(window);
    auto* process =
        qobject_cast<QAbstractButton*>(window.Toolbar11->widgetForAction(window.Toolbar11->tbProcess));

    // The clock and the watch are set up before the timer starts, so their own making is not
    // measured. The watch's timer can fire only once the click's handling turns the event loop.
    QElapsedTimer timer;
    PaintClock clock(*window.ProcInfo);
    ToolRunWatch watch(between);
    timer.start();
    process->click();
    // A click of 5.0 s with 2.0 s spent in `between` counts as 3.0 s.
    const qint64 elapsed = timer.nsecsElapsed() - watch.nanoseconds();
    clock.stop();
    // Work done in `between` blocks painting too, so such a run would spoil the longest gap.
    if (!between)
        m_longestGap = std::max(m_longestGap, clock.longestGap());
    return elapsed;
}

QStringList WindowRun::loggedCommands() {
    QFile file(batch::RunLog::path());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QString prefix = QStringLiteral("shellCmd : ");
    QStringList commands;
    // Keeps the order of the log and cuts off the prefix, so "shellCmd : a b" gives "a b"; other
    // lines are passed over.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (line.startsWith(prefix))
            commands << line.mid(prefix.size());
    return commands;
}

} // namespace bench
