#include "platform/Shell.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace platform {

namespace {

// A file made for one program's standard output, closed in this process once the program has its
// own copy.
class NewOutputFile {
  public:
    explicit NewOutputFile(const QString& path)
        : m_descriptor(
              ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)) {}
    ~NewOutputFile() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    NewOutputFile(const NewOutputFile&) = delete;
    NewOutputFile& operator=(const NewOutputFile&) = delete;

    bool isOpen() const { return m_descriptor >= 0; }
    // Makes the file the standard output of the process's program (in the child, after Qt has
    // set up its channels).
    void becomeStandardOutputOf(QProcess& process) const {
        const int descriptor = m_descriptor;
        process.setChildProcessModifier([descriptor] { ::dup2(descriptor, STDOUT_FILENO); });
    }

  private:
    int m_descriptor;
};

} // namespace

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
    m_errorOutput.clear();
    m_errorCode = -1;
    m_timedOut = false;
    m_crashed = false;
    m_started = false;

    QProcess process;
    process.setProcessChannelMode(m_mergeErrors ? QProcess::MergedChannels : QProcess::SeparateChannels);
    std::optional<NewOutputFile> newOutput;
    if (m_outputFileNew) {
        newOutput.emplace(m_outputFile);
        if (!newOutput->isOpen()) { // never over an existing file
            m_startError = QStringLiteral("The output file exists or cannot be made: ") + m_outputFile;
            return;
        }
        newOutput->becomeStandardOutputOf(process);
    } else if (!m_outputFile.isEmpty()) {
        process.setStandardOutputFile(m_outputFile);
    }
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(executable, arguments, QIODevice::ReadOnly);
    m_started = process.waitForStarted(m_timeOut);
    m_startError = m_started ? QString() : process.errorString();
    if (!m_started)
        return; // no output, exit code -1
    if (!waitForEnd(process)) {
        m_timedOut = process.state() != QProcess::NotRunning;
        process.kill();
        process.waitForFinished(-1);
    }
    m_result = QString::fromUtf8(process.readAllStandardOutput());
    if (!m_mergeErrors)
        m_errorOutput = QString::fromUtf8(process.readAllStandardError());
    m_crashed = !m_timedOut && process.exitStatus() == QProcess::CrashExit;
    if (!m_timedOut && !m_crashed)
        m_errorCode = process.exitCode();
}

bool Shell::waitForEnd(QProcess& process) const {
    if (!m_paintsWhileWaiting || !QCoreApplication::instance())
        return process.waitForFinished(m_timeOut);
    // The wait ends the moment the program ends or the time-out passes; meanwhile the loop paints and
    // runs timers, and the user's input stays queued.
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (m_timeOut != kNoTimeOut)
        deadline.start(m_timeOut);
    // An error that leaves the program running (a failed read) does not end the wait.
    while (process.state() != QProcess::NotRunning && (m_timeOut == kNoTimeOut || deadline.isActive()))
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return process.state() == QProcess::NotRunning;
}

} // namespace platform
