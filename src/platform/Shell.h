#pragma once

#include <QString>
#include <QStringList>

class QProcess;

namespace platform {

// Runs an outside program synchronously with an argument vector. Nothing here ever goes through a
// command interpreter: each argument reaches the program exactly as given.
class Shell {
  public:
    static constexpr int kNoTimeOut = -1;

    // Time-out in milliseconds for each execute(); kNoTimeOut waits for the program to end.
    void setTimeOut(int milliseconds) { m_timeOut = milliseconds; }
    int timeOut() const { return m_timeOut; }

    // When true (the default) the program's error output is appended to result().
    void setMergeErrorOutput(bool merge) { m_mergeErrors = merge; }
    bool mergesErrorOutput() const { return m_mergeErrors; }
    // Sends the program's standard output to a file instead of result().
    void setStandardOutputFile(const QString& path) {
        m_outputFile = path;
        m_outputFileNew = false;
    }
    // Sends the program's standard output to a file that execute() creates. An existing file is never
    // written over: when the file exists or cannot be made, the program does not run (not started).
    void setStandardOutputNewFile(const QString& path) {
        m_outputFile = path;
        m_outputFileNew = true;
    }

    // When true, windows keep being painted and timers keep running while execute() waits (user input
    // stays queued), and the wait still ends the moment the program ends; for runs on the UI thread.
    // Off by default.
    void setPaintsWhileWaiting(bool paints) { m_paintsWhileWaiting = paints; }

    // Runs the program (a path, possibly in the stored form with surrounding double quotes) and waits.
    void execute(const QString& program, const QStringList& arguments);

    QString result() const { return m_result; }
    // The program's error output when it is not merged into result(); empty otherwise.
    QString errorOutput() const { return m_errorOutput; }
    // The program's exit code; -1 when it could not start, crashed or was killed at the time-out.
    int errorCode() const { return m_errorCode; }
    bool timedOut() const { return m_timedOut; }
    // True when the program ended by a signal (killed or crashed), not at the time-out.
    bool crashed() const { return m_crashed; }
    bool started() const { return m_started; }
    // Why the program could not start, in the system's words; empty when it started.
    QString startError() const { return m_startError; }
    // The last command in its display form (for logs only).
    QString commandLine() const { return m_commandLine; }

    void close() {}

    // The command in POSIX single-quote form, for logs and messages. Never executed.
    static QString displayForm(const QString& program, const QStringList& arguments);
    static QString quoteArgument(const QString& argument);
    // Strips surrounding blanks and one pair of surrounding double quotes (the stored path form).
    static QString programFromStoredPath(const QString& stored);

  private:
    bool waitForEnd(QProcess& process) const;

    int m_timeOut = kNoTimeOut;
    bool m_mergeErrors = true;
    bool m_paintsWhileWaiting = false;
    QString m_outputFile;
    bool m_outputFileNew = false;
    QString m_result;
    QString m_errorOutput;
    QString m_commandLine;
    int m_errorCode = -1;
    bool m_timedOut = false;
    bool m_crashed = false;
    bool m_started = false;
    QString m_startError;
};

} // namespace platform
