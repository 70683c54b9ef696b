#include "batch/FileRunner.h"

#include "platform/FileStamp.h"
#include "platform/FileTimes.h"

#include <QDateTime>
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

// ExifTool writes its temporary file whole before it touches the file. Stopped while writing it,
// the file is as it was; stopped while putting the new content in place, the file may be cut short
// or moved aside and the temporary file is the whole copy.
QString temporaryFileNote(bool fileUnchanged, const QString& temporary) {
    if (fileUnchanged)
        return QStringLiteral("The file is unchanged and whole; ExifTool's temporary file beside it may be "
                              "incomplete: ") +
               temporary;
    return QStringLiteral("The file was changed part-way and may be cut short or missing; ExifTool's "
                          "temporary file is the whole copy: ") +
           temporary;
}

// The whole copy takes the file's modification time from before the run, so that moving it back puts
// the file back as it was; the log keeps that time either way.
QString giveTimeToCopy(const QString& temporary, std::filesystem::file_time_type before) {
    const QString time = platform::toDateTime(before).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (platform::restoreModificationTime(temporary, before))
        return QStringLiteral("The temporary file was given the file's modification time from before the "
                              "run: ") +
               time;
    return QStringLiteral("The temporary file could not be given the file's modification time from before "
                          "the run: ") +
           time;
}

// The output with a line of the run's own after it.
QString withLine(const QString& output, const QString& line) {
    if (line.isEmpty())
        return output;
    if (output.isEmpty() || output.endsWith(u'\n'))
        return output + line;
    return output + u'\n' + line;
}

// Why a write failed, for the user when its record found no room in the log: the run's own lines when
// it knows more than ExifTool said (which copy is whole), else ExifTool's output, else the exit code.
QString unloggedNote(int exitCode, const QString& output, const QString& runNote) {
    if (!runNote.isEmpty())
        return runNote;
    if (!output.trimmed().isEmpty())
        return output.trimmed();
    return QStringLiteral("Shell error : ") + QString::number(exitCode);
}

} // namespace

FileRunner::FileRunner(const QString& exiftool, RunLog& log) : m_exiftool(exiftool), m_log(log) {
    // A large movie takes ExifTool a long while; the window is painted meanwhile.
    m_shell.setPaintsWhileWaiting(true);
}

bool FileRunner::write(const QStringList& arguments) {
    const QString& path = arguments.last();
    const FileBeforeWrite before{platform::fileStamp(path), platform::modificationTime(path),
                                 QFileInfo::exists(temporaryFileOf(path))};
    m_log.writeCommand(platform::Shell::displayForm(m_exiftool, arguments));
    m_shell.execute(m_exiftool, arguments);
    QString output = m_shell.result();
    if (!m_shell.started())
        output = QStringLiteral("Could not start ") + platform::Shell::programFromStoredPath(m_exiftool) +
                 QStringLiteral(": ") + m_shell.startError();
    // Not started, killed and crashed all give no exit code of 0.
    const bool written = m_shell.errorCode() == 0 && !outputTellsOfErrors(output);
    const QString runNote = written ? QString() : afterFailure(path, before);
    try {
        m_log.writeOutcome(m_shell.errorCode(), withLine(output, runNote));
    } catch (RunLogFailure& failure) {
        failure.fileWritten = written;
        if (!written)
            failure.unloggedNote = unloggedNote(m_shell.errorCode(), output, runNote);
        throw;
    }
    return written;
}

void FileRunner::logNotFound(const QString& path) {
    // The path in the form the command lines of the log show it.
    m_log.writeNotFound(platform::Shell::quoteArgument(path));
}

void FileRunner::logNotRegularFile(const QString& path) {
    m_log.writeNotRegularFile(platform::Shell::quoteArgument(path));
}

void FileRunner::logRawNotStripped(const QString& path, RemovalChoice removal) {
    m_log.writeRawNotStripped(platform::Shell::quoteArgument(path), removal);
}

void FileRunner::logTagsHeldBack(const QString& path, const QList<RawFileTag>& tags, OtherTags others) {
    const QString logged = platform::Shell::quoteArgument(path);
    QList<RawFileTag> rest = tags;
    if (rest.removeIf(isMakeOrModel) > 0)
        m_log.writeMakeAndModelKept(logged, others);
    if (!rest.isEmpty())
        m_log.writeRawTagsKept(logged, rest, others);
}

void FileRunner::logMovieHeaderKept(const QString& path, const MovieHeaderKept& kept) {
    m_log.writeMovieHeaderKept(platform::Shell::quoteArgument(path), kept);
}

QString FileRunner::afterFailure(const QString& path, const FileBeforeWrite& before) const {
    QStringList lines;
    if (m_shell.crashed())
        lines << QStringLiteral("ExifTool was ended by a signal before it finished.");
    // A temporary file that was there before is an earlier run's, which ExifTool refuses to replace.
    const QString temporary = temporaryFileOf(path);
    if (!before.hadTemporaryFile && QFileInfo::exists(temporary)) {
        const bool fileUnchanged = before.stamp && platform::fileStamp(path) == before.stamp;
        lines << temporaryFileNote(fileUnchanged, temporary);
        if (!fileUnchanged && before.modified)
            lines << giveTimeToCopy(temporary, *before.modified);
    }
    return lines.join(u'\n');
}

} // namespace batch
