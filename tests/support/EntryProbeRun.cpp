/*
 * Runs a given probe executable to its end or the timeout and collects its exit code and printed
 * lines.
 */
#include "support/EntryProbeRun.h"

#include <QProcess>

ProbeRun runEntryProbe(const QString& probe, const QStringList& arguments, const QProcessEnvironment& extra,
                       const QString& workingFolder, int timeoutMs) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(extra);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingFolder);
    process.start(probe, arguments);
    ProbeRun result;
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        // Waits without limit, since a killed process ends soon and its status is read next.
        process.waitForFinished(-1);
    }
    // A killed run counts as a crash, hence -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return result;
}
