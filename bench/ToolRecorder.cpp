/*
 * Stands a shell script in for ExifTool, which writes its arguments to a file of its own per run
 * and then becomes the real tool. The constructor writes the script; takeCommands later reads the
 * notes back and deletes them, so each call starts where the last one ended.
 */
#include "ToolRecorder.h"

#include "platform/Shell.h"
#include "support/FakeTools.h"

#include <QDir>
#include <QFile>

namespace bench {

namespace {

// Each run's arguments, each ended by a NUL byte, in a file named after the nanosecond it started.
QByteArray recordingScript(const QString& notes, const QString& exiftool) {
    // printf repeats its format for each argument, and NUL is the one byte no argument can hold,
    // so blanks and line breaks survive. exec lets the real tool take the shell's place, so its
    // output and exit code reach the caller unchanged.
    return "printf '%s\\0' \"$@\" > " + platform::Shell::quoteArgument(notes).toUtf8() +
           "/\"$(date +%s%N)\"\nexec " +
           platform::Shell::quoteArgument(platform::Shell::programFromStoredPath(exiftool)).toUtf8() +
           " \"$@\"\n";
}

QStringList argumentsIn(const QString& note) {
    QFile file(note);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Two arguments "a" and "b" are stored as a, NUL, b, NUL and split into three parts, the last
    // one empty.
    QList<QByteArray> parts = file.readAll().split('\0');
    parts.removeLast(); // after the last argument's NUL
    QStringList arguments;
    for (const QByteArray& part : parts)
        arguments << QString::fromUtf8(part);
    return arguments;
}

} // namespace

ToolRecorder::ToolRecorder(const QString& folder, const QString& exiftool)
    : m_notes(folder + QStringLiteral("/notes")), m_tool(folder + QStringLiteral("/exiftool")) {
    // The folder comes first because the script only writes into it; when it cannot be made, no
    // script is written.
    m_ready = QDir().mkpath(m_notes) && fake_tools::writeScript(m_tool, recordingScript(m_notes, exiftool));
}

QList<QStringList> ToolRecorder::takeCommands() {
    QList<QStringList> commands;
    QDir notes(m_notes);
    // The names are nanosecond times with equally many digits, so sorting by name gives the order
    // of the runs.
    for (const QString& name : notes.entryList(QDir::Files, QDir::Name)) {
        commands << argumentsIn(notes.filePath(name));
        notes.remove(name);
    }
    return commands;
}

} // namespace bench
