/*
 * Compares the start-up time, resident memory and thread count of two programs by launching each
 * as a child process and reading its /proc entries. measureStart handles one start: it clears the
 * note file, launches the program with a preloaded library, waits for a paint time to appear in
 * the note, lets the program idle and then reads the figures. After one discarded start of each,
 * the counted starts alternate and are reduced to medians. Going over the memory limit changes
 * only the printed word.
 */
#include "FootprintBench.h"

#include "Printing.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <time.h>

namespace bench {

namespace {

constexpr int kStarts = 5;
constexpr qint64 kPatienceNanoseconds = 60'000'000'000;
constexpr unsigned long kIdleMilliseconds = 2000;
constexpr double kAllowedMemoryRatio = 2.0;

struct Footprint {
    qint64 paintedNanoseconds = 0; // from the start of the process
    qint64 residentKilobytes = 0;
    int threads = 0;
    bool mapsWebEngine = false;
};

// The paint time noted in the child process has a reading of this clock subtracted from it, so the
// note must use the same clock. Being monotonic, it doesn't jump when the system time is set.
qint64 monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// A field of /proc/<pid>/status such as "VmRSS:   123456 kB", as a number; -1 when missing.
qint64 statusField(qint64 pid, const QByteArray& name) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // For the sample line above, the text after the colon is trimmed to "123456 kB" and its first
    // part gives 123456. The colon in the test keeps a name from matching a longer field name.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

bool mapsWebEngine(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngine");
}

// The time the program noted for its first paint (see footprint/PaintNote.cpp), once there is one.
std::optional<qint64> waitForPaintNote(QProcess& program, const QString& note) {
    const qint64 deadline = monotonicNanoseconds() + kPatienceNanoseconds;
    // The wait also ends when the program exits, so a crash at the start doesn't cost the whole
    // patience.
    while (monotonicNanoseconds() < deadline && program.state() == QProcess::Running) {
        QFile file(note);
        // The note can exist before anything is written to it, so an empty file counts as not
        // there yet.
        if (file.open(QIODevice::ReadOnly))
            if (const QByteArray written = file.readAll(); !written.isEmpty())
                return written.toLongLong();
        // This is the pause between two looks, at most 2 ms. It also lets QProcess notice an exit
        // and update the state tested by the loop, as no event loop turns meanwhile.
        program.waitForFinished(2);
    }
    return std::nullopt;
}

QProcessEnvironment programEnvironment(const QString& root, const QString& note) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The macro and the variable below share a name but not a meaning: the macro holds what is
    // preloaded, the variable carries the note's path to the child.
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KESTROLA_BENCH_PAINT_NOTE));
    environment.insert(QStringLiteral("KESTROLA_BENCH_PAINT_NOTE"), note);
    environment.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QGuiApplication::platformName());
    return environment;
}

std::optional<Footprint> measureStart(const QString& program, const QString& root) {
    const QString note = root + QStringLiteral("/painted");
    // A note left by the previous start would be taken at once for this one's paint, with a time
    // before the start.
    QFile::remove(note);
    QProcess process;
    process.setProcessEnvironment(programEnvironment(root, note));
    process.setWorkingDirectory(root);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // Taken before the launch, so creating the process and loading its libraries count towards the
    // paint time.
    const qint64 started = monotonicNanoseconds();
    process.start(program, {});
    std::optional<Footprint> footprint;
    if (!process.waitForStarted(30000))
        return footprint;
    if (const std::optional<qint64> painted = waitForPaintNote(process, note)) {
        QThread::msleep(kIdleMilliseconds);
        // The figures are read while the program still runs, because its /proc entries go away
        // with it.
        const qint64 pid = process.processId();
        footprint = Footprint{*painted - started, statusField(pid, "VmRSS"), int(statusField(pid, "Threads")),
                              mapsWebEngine(pid)};
    }
    // The program is asked to end and killed if it hasn't after 10 s. Either way it is gone before
    // the next start, so two measured programs don't overlap.
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(-1);
    }
    return footprint;
}

// With five values index 2 is the middle one: 10, 11, 12, 15 and 40 give 12, so one slow start
// doesn't shift the result. The list must not be empty, and an even count gives the upper of the
// two middle values.
template <typename Value> Value median(QList<Value> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

struct Medians {
    qint64 paintedNanoseconds = 0;
    qint64 residentKilobytes = 0;
    int threads = 0;
    bool mapsWebEngine = false;
};

// Each figure gets its own median, so the three may come from different starts. One start with the
// web engine mapped is enough to set the flag.
Medians medians(const QList<Footprint>& starts) {
    QList<qint64> painted;
    QList<qint64> resident;
    QList<int> threads;
    bool webEngine = false;
    for (const Footprint& start : starts) {
        painted << start.paintedNanoseconds;
        resident << start.residentKilobytes;
        threads << start.threads;
        webEngine = webEngine || start.mapsWebEngine;
    }
    return {median(painted), median(resident), median(threads), webEngine};
}

void printLine(const char* name, const Medians& medians) {
    std::printf("%-28s %6.1f MB resident, %3d threads, painted %.3f s after the start%s\n", name,
                double(medians.residentKilobytes) / 1024.0, medians.threads,
                seconds(medians.paintedNanoseconds), medians.mapsWebEngine ? ", Qt WebEngine mapped" : "");
}

} // namespace

int benchFootprint(const QString& root) {
    // Both folders must be there before the first start, since the child's environment points its
    // home and settings to them.
    QDir().mkpath(root + QStringLiteral("/home"));
    QDir().mkpath(root + QStringLiteral("/config"));
    const QString minimal = QStringLiteral(KESTROLA_BENCH_MINIMAL_PROGRAM);
    const QString kestrola = QStringLiteral(KESTROLA_PROGRAM);
    // One start of each first, untimed, so that both meet their libraries in the file cache.
    if (!measureStart(minimal, root) || !measureStart(kestrola, root))
        return fail("a program did not start or paint its window");
    QList<Footprint> minimalStarts;
    QList<Footprint> kestrolaStarts;
    for (int start = 0; start < kStarts; ++start) {
        const std::optional<Footprint> yardstick = measureStart(minimal, root);
        const std::optional<Footprint> program = measureStart(kestrola, root);
        if (!yardstick || !program)
            return fail("a program did not start or paint its window");
        minimalStarts << *yardstick;
        kestrolaStarts << *program;
    }
    const Medians small = medians(minimalStarts);
    const Medians measured = medians(kestrolaStarts);
    std::printf("footprint on the %s display, median of %d starts each, memory after %.0f s idle:\n",
                qPrintable(QGuiApplication::platformName()), kStarts, double(kIdleMilliseconds) / 1000.0);
    printLine("minimal Qt Widgets program", small);
    printLine("Kestrola, empty list", measured);
    const double memoryRatio = double(measured.residentKilobytes) / double(small.residentKilobytes);
    std::printf("memory ratio %.2f (%s %.2f), time to a painted window ratio %.2f\n", memoryRatio,
                memoryRatio <= kAllowedMemoryRatio ? "within" : "over", kAllowedMemoryRatio,
                double(measured.paintedNanoseconds) / double(small.paintedNanoseconds));
    return 0;
}

} // namespace bench
