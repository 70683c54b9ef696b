/*
 * Times an external program by adding to a running total the span from just before each start to
 * its exit, whether or not it succeeded.
 */
#include "BareRun.h"

#include "platform/Shell.h"

#include <QProcess>

namespace bench {

BareRun::BareRun(const QString& exiftool) : m_program(platform::Shell::programFromStoredPath(exiftool)) {}

bool BareRun::run(const QStringList& arguments) {
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(m_program, arguments);
    const bool ok = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
                    process.exitCode() == 0;
    m_nanoseconds += timer.nsecsElapsed();
    return ok;
}

} // namespace bench
