/*
 * Turns the events of a run into plain text records and appends them to the log file. Each event
 * method builds its record as one string and hands it to write(), which passes it on as UTF-8 and
 * turns a refusal into RunLogFailure, so callers meet a log error as an exception and not as a
 * return value. writeCommand and writeOutcome make up one record between them and belong before
 * and after ExifTool's run; the other records stand alone.
 */
#include "batch/RunLog.h"

#include "platform/Folders.h"

#include <QDateTime>

namespace batch {

// The base class gets the full sentence with the log's path, the member the bare reason, so that a
// caller can word its own message. Both texts go into one arg() call: a "%2" inside the path is
// then not taken for a placeholder.
RunLogFailure::RunLogFailure(const QString& reason)
    : platform::IOException(QStringLiteral("Cannot write the run log %1: %2").arg(RunLog::path(), reason)),
      reason(reason) {}

QString RunLog::path() {
    return platform::preferencesFile(QStringLiteral("kst.log"));
}

namespace {

QString timeLine() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u'\n';
}

// Any choice but ExifIptcXmp reads as "all tags", so call this for a removal.
QString removedTags(RemovalChoice removal) {
    if (removal == RemovalChoice::ExifIptcXmp)
        return QStringLiteral("the EXIF, IPTC and XMP tags");
    return QStringLiteral("all tags");
}

// Ends a sentence that the callers leave open after "; ".
QString otherTagsNote(OtherTags others) {
    if (others == OtherTags::Written)
        return QStringLiteral("ExifTool writes the other tags asked for.");
    return QStringLiteral("no other tag was asked for, so ExifTool does not run for it.");
}

// "ProcessingSoftware (read as Software), DNGVersion (marks a DNG)"
QString tagsWithReasons(const QList<RawFileTag>& tags) {
    QStringList named;
    for (const RawFileTag& tag : tags)
        named << tag.name + QStringLiteral(" (") + tag.reason + u')';
    return named.join(QStringLiteral(", "));
}

} // namespace

// Throws before the object exists when the log cannot be opened or the notice cannot be written,
// so a RunLog that was constructed has an open file. The notice about a shared log comes before
// this run's first record.
RunLog::RunLog() {
    QString error;
    if (!m_file.open(path(), &error))
        throw RunLogFailure(error);
    if (m_file.joinedAnother())
        write(timeLine() +
              QStringLiteral("Shared log : another run of Kestrola is writing this log; from here "
                             "on the records of both runs may alternate.\n"));
}

void RunLog::writeCommand(const QString& commandLine) {
    write(timeLine() + QStringLiteral("shellCmd : ") + commandLine + u'\n');
}

void RunLog::writeNotFound(const QString& path) {
    write(timeLine() + QStringLiteral("File not found : ") + path + u'\n');
}

void RunLog::writeNotRegularFile(const QString& path) {
    write(timeLine() + QStringLiteral("Not a regular file : ") + path + u'\n');
}

void RunLog::writeRawNotStripped(const QString& path, RemovalChoice removal) {
    write(timeLine() + QStringLiteral("Raw file not stripped : ") + path + QStringLiteral(" : removing ") +
          removedTags(removal) +
          QStringLiteral(" from a camera raw file other than DNG destroys what raw converters need to read "
                         "the picture; the file was left as it was.\n"));
}

void RunLog::writeMakeAndModelKept(const QString& path, OtherTags others) {
    write(timeLine() + QStringLiteral("Make and Model not written : ") + path +
          QStringLiteral(" : raw converters and ExifTool read a camera raw file other than DNG by its own "
                         "Make and Model, so it keeps them; ") +
          otherTagsNote(others) + u'\n');
}

void RunLog::writeRawTagsKept(const QString& path, const QList<RawFileTag>& tags, OtherTags others) {
    write(timeLine() + QStringLiteral("Raw tags not written : ") + path +
          QStringLiteral(" : raw converters recognise, decode and preview a camera raw file other than DNG "
                         "by its own ") +
          tagsWithReasons(tags) + QStringLiteral(", so it keeps them; ") + otherTagsNote(others) + u'\n');
}

// Both wordings take the same two values, %1 the date and %2 the range, which lets one arg() call
// serve either. The path is joined on outside that call, so percent signs in a file name stay as
// they are.
void RunLog::writeMovieHeaderKept(const QString& path, const MovieHeaderKept& kept) {
    const QString why =
        kept.byShift
            ? QStringLiteral("the shift would carry its header date %1 outside the years a movie's header "
                             "holds as readers take them (%2), so its six header dates keep their "
                             "values; its other dates are shifted.")
            : QStringLiteral("%1 lies outside the years a movie's header holds as readers take them (%2), "
                             "so its six header dates keep their values; ContentCreateDate, CreationDate "
                             "and the XMP dates get it.");
    write(timeLine() + QStringLiteral("Movie header dates kept : ") + path + QStringLiteral(" : ") +
          why.arg(kept.date, movieheader::rangeText()) + u'\n');
}

// Both times are shown in local time, like the time line above them. An invalid kept time drops
// the words in brackets and leaves the rest of the sentence whole.
void RunLog::writeFileTimeNotHeld(const QString& path, const QDateTime& wanted, const QDateTime& kept) {
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    const QString keptText =
        kept.isValid()
            ? QStringLiteral(" (it kept ") + kept.toLocalTime().toString(format) + QStringLiteral(" instead)")
            : QString();
    write(timeLine() + QStringLiteral("File time not set : ") + path +
          QStringLiteral(" : the file system cannot hold ") + wanted.toLocalTime().toString(format) +
          keptText + QStringLiteral("; the file keeps its time from before the run.\n"));
}

// Carries no time line, as it completes the record that writeCommand began. Exit code 0 with empty
// output gives "Shell error : 0" and a bare "Shell result : ", still closed by a line end, so that
// the next record starts on its own line.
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
    QString error;
    if (!m_file.append(text.toUtf8(), &error))
        throw RunLogFailure(error);
}

} // namespace batch
