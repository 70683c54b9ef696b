#include "platform/Shell.h"

#include <QProcess>
#include <QRegularExpression>

namespace platform {

QString Shell::programFromStoredPath(const QString& stored) {
    QString path = stored.trimmed();
    if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"'))
        path = path.mid(1, path.size() - 2);
    return path;
}

QString Shell::quoteArgument(const QString& argument) {
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
    if (safe.match(argument).hasMatch())
        return argument;
    QString quoted = argument;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

QString Shell::displayForm(const QString& program, const QStringList& arguments) {
    QStringList parts{quoteArgument(programFromStoredPath(program))};
    for (const QString& argument : arguments)
        parts << quoteArgument(argument);
    return parts.join(u' ');
}

void Shell::execute(const QString& program, const QStringList& arguments) {
    const QString executable = programFromStoredPath(program);
    m_commandLine = displayForm(executable, arguments);
    m_result.clear();
    m_errorCode = -1;
    m_timedOut = false;

    QProcess process;
    process.setProcessChannelMode(m_mergeErrors ? QProcess::MergedChannels : QProcess::SeparateChannels);
    if (!m_outputFile.isEmpty())
        process.setStandardOutputFile(m_outputFile);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(executable, arguments, QIODevice::ReadOnly);
    m_started = process.waitForStarted(m_timeOut);
    m_startError = m_started ? QString() : process.errorString();
    if (!m_started)
        return; // no output, exit code -1
    if (!process.waitForFinished(m_timeOut)) {
        m_timedOut = process.state() != QProcess::NotRunning;
        process.kill();
        process.waitForFinished(-1);
    }
    m_result = QString::fromUtf8(process.readAllStandardOutput());
    if (!m_timedOut && process.exitStatus() == QProcess::NormalExit)
        m_errorCode = process.exitCode();
}

} // namespace platform
