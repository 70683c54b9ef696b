#include "batch/FileRunner.h"

#include <QFileInfo>

namespace batch {

namespace {

// ExifTool's summary when a file was refused, should a quiet run print it after all.
bool outputTellsOfErrors(const QString& output) {
    return output.contains(QStringLiteral("weren't updated due to errors"));
}

// ExifTool writes the new file beside the old one under this name; cut off part-way, it may leave
// the only complete copy there.
QString temporaryFileOf(const QString& path) {
    return path + QStringLiteral("_exiftool_tmp");
}

// The output with a line of the run's own after it.
QString withLine(const QString& output, const QString& line) {
    if (line.isEmpty())
        return output;
    if (output.isEmpty() || output.endsWith(u'\n'))
        return output + line;
    return output + u'\n' + line;
}

} // namespace

FileRunner::FileRunner(const QString& exiftool, RunLog& log) : m_exiftool(exiftool), m_log(log) {
    // A large movie takes ExifTool a long while; the window is painted meanwhile.
    m_shell.setPaintsWhileWaiting(true);
}

bool FileRunner::write(const QStringList& arguments) {
    m_log.writeCommand(platform::Shell::displayForm(m_exiftool, arguments));
    m_shell.execute(m_exiftool, arguments);
    QString output = m_shell.result();
    if (!m_shell.started())
        output = QStringLiteral("Could not start ") + platform::Shell::programFromStoredPath(m_exiftool) +
                 QStringLiteral(": ") + m_shell.startError();
    // Not started, killed and crashed all give no exit code of 0.
    const bool written = m_shell.errorCode() == 0 && !outputTellsOfErrors(output);
    if (!written)
        output = withLine(output, failureNote(arguments.last()));
    m_log.writeOutcome(m_shell.errorCode(), output);
    return written;
}

QString FileRunner::failureNote(const QString& path) const {
    QStringList lines;
    if (m_shell.crashed())
        lines << QStringLiteral("ExifTool was ended by a signal before it finished.");
    if (QFileInfo::exists(temporaryFileOf(path)))
        lines << QStringLiteral("The file may be cut short; ExifTool's temporary file is kept: ") +
                     temporaryFileOf(path);
    return lines.join(u'\n');
}

} // namespace batch
