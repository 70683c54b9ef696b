/*
 * Starts the probe executable, waits for it and turns its exit and standard output into a Result.
 */
#include "support/EntryProbe.h"

#include <QProcess>

namespace entry_probe {

Result run(const QString& folder, const QStringList& arguments, const QProcessEnvironment& variables) {
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Inserted last, so a caller's variable wins over the inherited one and even over the
    // offscreen platform.
    environment.insert(variables);
    probe.setProcessEnvironment(environment);
    probe.setWorkingDirectory(folder);
    probe.start(QStringLiteral(KESTROLA_ENTRY_PROBE), arguments);
    Result result;
    result.finished = probe.waitForFinished(60000);
    if (!result.finished) {
        probe.kill();
        // The killed process must be reaped before its exit status is read.
        probe.waitForFinished(-1);
    }
    result.exitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    result.lines = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return result;
}

} // namespace entry_probe
