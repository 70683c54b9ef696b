#include "batch/FileRunner.h"

namespace batch {

FileRunner::FileRunner(const QString& exiftool, RunLog& log) : m_exiftool(exiftool), m_log(log) {}

bool FileRunner::write(const QStringList& arguments) {
    m_log.writeCommand(platform::Shell::displayForm(m_exiftool, arguments));
    m_shell.execute(m_exiftool, arguments);
    QString output = m_shell.result();
    if (!m_shell.started())
        output = QStringLiteral("Could not start ") + platform::Shell::programFromStoredPath(m_exiftool) +
                 QStringLiteral(": ") + m_shell.startError();
    m_log.writeOutcome(m_shell.errorCode(), output);
    return m_shell.started() && m_shell.errorCode() == 0;
}

} // namespace batch
