#include "batch/RunLog.h"

#include "platform/Exceptions.h"
#include "platform/Folders.h"

#include <QDateTime>

namespace batch {

QString RunLog::path() {
    return platform::preferencesFile(QStringLiteral("kst.log"));
}

RunLog::RunLog() : m_file(path()) {
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw platform::IOException(
            QStringLiteral("Cannot create the run log %1: %2").arg(path(), m_file.errorString()),
            static_cast<int>(m_file.error()));
}

namespace {

QString timeLine() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u'\n';
}

} // namespace

void RunLog::writeCommand(const QString& commandLine) {
    write(timeLine() + QStringLiteral("shellCmd : ") + commandLine + u'\n');
}

void RunLog::writeNotFound(const QString& path) {
    write(timeLine() + QStringLiteral("File not found : ") + path + u'\n');
}

void RunLog::writeNotRegularFile(const QString& path) {
    write(timeLine() + QStringLiteral("Not a regular file : ") + path + u'\n');
}

void RunLog::writeOutcome(int exitCode, const QString& output) {
    QString text = QStringLiteral("Shell error : ") + QString::number(exitCode) + u'\n' +
                   QStringLiteral("Shell result : ") + output;
    // The output stays as it is; a line end is added only where it has none of its own.
    if (!output.endsWith(u'\n'))
        text += u'\n';
    write(text);
}

void RunLog::close() {
    m_file.close();
}

void RunLog::write(const QString& text) {
    const QByteArray data = text.toUtf8();
    if (m_file.write(data) != data.size() || !m_file.flush())
        throw platform::IOException(
            QStringLiteral("Cannot write the run log %1: %2").arg(path(), m_file.errorString()),
            static_cast<int>(m_file.error()));
}

} // namespace batch
