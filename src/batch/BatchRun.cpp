#include "batch/BatchRun.h"

#include "batch/BatchHost.h"
#include "batch/BatchView.h"
#include "batch/FileRunner.h"
#include "batch/GeotagArguments.h"
#include "batch/ListedFile.h"
#include "batch/RawFileRule.h"
#include "batch/RunGuard.h"
#include "batch/RunLog.h"
#include "batch/WriteListedFile.h"
#include "platform/ExceptionGuard.h"
#include "platform/Folders.h"
#include "texts/AppTexts.h"
#include "texts/FileTypeRegistry.h"
#include "texts/Placeholders.h"

#include <algorithm>

namespace batch {

BatchRun::BatchRun(BatchView& view, BatchHost& host) : m_view(view), m_host(host) {}

void BatchRun::run() {
    // The guard inside the steps has cleaned up before the user hears of a failure.
    platform::guarded([this] {
        if (const std::optional<QString> stopMessage = runSteps())
            m_host.showMessage(*stopMessage, MessageKind::Notice);
    });
}

std::optional<QString> BatchRun::runSteps() {
    RunGuard guard(m_host, m_view);
    m_form = m_view.readBatchForm();
    const QString checkMessages = checkFields();
    if (!checkMessages.isEmpty()) {
        m_host.showMessage(checkMessages, MessageKind::Notice);
        return std::nullopt;
    }
    const RunArguments run = buildRunArguments(m_form);

    if (m_host.files().size() >= 2)
        guard.showProgressNote();
    m_view.prepareFileList();
    m_host.letEventsThrough(kYieldMilliseconds);
    const qsizetype listedCount = m_host.files().size();
    bool anyChanged = false;
    try {
        anyChanged = writeFiles(run, listedCount);
    } catch (const RunLogFailure& failure) {
        m_log.reset();
        return stopAfterLogFailure(failure, listedCount);
    }
    anyChanged = runPasses() || anyChanged;
    if (m_log) // the file-date pass may have told it of a file time it could not set
        m_log->close();
    if (anyChanged || !m_failed.isEmpty() || !m_keptRawFileTags.isEmpty())
        reportEnd(listedCount);
    m_host.clearFileList();
    return std::nullopt;
}

QString BatchRun::checkFields() {
    QString checkMessages;
    checkDateFields(checkMessages);
    if (m_form.removeData == RemovalChoice::None) {
        checkMessages += geotagCheckMessages(m_form.GeoLatitude, m_form.GeoLongitude, m_form.GeoElevation);
        checkRenameName(checkMessages);
    }
    return checkMessages;
}

bool BatchRun::writeFiles(const RunArguments& run, qsizetype listedCount) {
    // With nothing listed the last run's log, which the end line may still point to, stays.
    const QStringList listed = m_host.files().mid(0, listedCount);
    if (std::all_of(listed.begin(), listed.end(), [](const QString& entry) { return entry.isEmpty(); }))
        return false;
    RunLog& log = m_log.emplace();
    FileRunner runner(m_form.pathToExiftool, log);
    const QStringList regularFiles = listedRegularFiles(listedCount);
    runner.iptcStorage().expect(regularFiles);
    runner.movieHeaders().expect(regularFiles);
    for (qsizetype index = 0; index < listedCount; ++index) {
        m_turn = index;
        noteOutcome(index, writeEntry(index, run, runner));
    }
    return !m_written.isEmpty();
}

void BatchRun::noteOutcome(qsizetype index, FileOutcome outcome) {
    if (wroteFile(outcome))
        m_written.insert(index);
    if (leftAloneByPasses(outcome))
        m_failed.insert(index);
    if (keptRawFileTags(outcome))
        m_keptRawFileTags.insert(index);
}

qsizetype BatchRun::failedCount() const {
    // A raw file that a removal passed over is left alone like a failed one, but is told apart.
    return (m_failed - m_keptRawFileTags).size();
}

QStringList BatchRun::listedRegularFiles(qsizetype listedCount) const {
    QStringList files;
    for (qsizetype index = 0; index < listedCount; ++index) {
        const QString entry = m_host.files().value(index);
        if (entryState(entry) == EntryState::RegularFile)
            files << commandPath(entry);
    }
    return files;
}

FileOutcome BatchRun::writeEntry(qsizetype index, const RunArguments& run, FileRunner& runner) {
    const QString entry = m_host.files().value(index);
    if (entry.isEmpty())
        return FileOutcome::Skipped;
    m_view.showEntryInList(index);
    m_host.letEventsThrough(kYieldMilliseconds);
    const EntryState state = entryState(entry);
    if (state == EntryState::Missing) { // deleted or moved since it was listed
        runner.logNotFound(commandPath(entry));
        return FileOutcome::Failed;
    }
    if (state != EntryState::RegularFile) { // a folder, a pipe or a device has taken its place
        runner.logNotRegularFile(commandPath(entry));
        return FileOutcome::Failed;
    }
    if (const std::optional<qsizetype> earlier = m_writtenFiles.writtenFor(entry))
        return shareWrite(index, *earlier, runner);
    const RawFileKeeps keeps = rawFileKeeps(entry, m_form.removeData, run);
    if (keeps.passedOver) // before its date source: nothing of the file is used
        return writeListedFile(entry, m_form, keeps, {}, false, runner);

    m_view.readPerFileBoxes(m_form);
    const QString fileType = FileTypeRegistry::TypeNameOf(entry).toLower();
    FileArguments file;
    takeFileDate(index, entry, runner.shell(), file);
    if (m_form.removeData == RemovalChoice::None)
        addDateArguments(entry, fileType, runner.movieHeaders(), file);
    const QStringList dateArgs = file.dateArgs;
    const std::optional<QDateTime> dateMoment = file.dateMoment;
    if (file.movieHeaderKept)
        runner.logMovieHeaderKept(commandPath(entry), *file.movieHeaderKept);
    const FileOutcome outcome =
        writeListedFile(entry, m_form, keeps, std::move(file), isMovieType(fileType), runner);
    if (wroteFile(outcome)) {
        m_dates.noteWritten(index, dateArgs, dateMoment);
        m_writtenFiles.note(index, entry);
        if (!keeps.heldBack.isEmpty())
            m_heldBackTags.insert(index, keeps.heldBack);
    }
    return outcome;
}

// The file holds the earlier entry's write already, and the passes after the writes take its dates
// as they were before that write. A raw file that kept tags keeps them under this name too, and the
// log says so for it.
FileOutcome BatchRun::shareWrite(qsizetype index, qsizetype earlier, FileRunner& runner) {
    m_timesBefore.noteSameFile(index, earlier);
    m_dates.noteSameFile(index, earlier);
    const QList<RawFileTag> heldBack = m_heldBackTags.value(earlier);
    if (heldBack.isEmpty())
        return FileOutcome::Written;
    runner.logTagsHeldBack(commandPath(m_host.files().value(index)), heldBack, OtherTags::Written);
    return FileOutcome::WrittenWithTagsHeldBack;
}

bool BatchRun::runPasses() {
    m_view.readPassBoxes(m_form);
    bool changed = false;
    if (renamePassDue())
        changed = renameFiles();
    if (fileDatePassDue())
        changed = setFileDates() || changed;
    return changed;
}

bool BatchRun::renamePassDue() const {
    return m_form.CheckBoxRename && m_form.EditDocname.trimmed().size() >= 3;
}

bool BatchRun::fileDatePassDue() const {
    return m_form.CheckBoxModifyDateFile || m_form.CheckBoxCreateDateFile;
}

void BatchRun::reportEnd(qsizetype listedCount) {
    QString report = AppTexts::ltProcessedEnd() + QStringLiteral(". ") + QString::number(listedCount) + u' ' +
                     AppTexts::ltProcessedCount();
    const QString notes = endNotes();
    if (!notes.isEmpty())
        report += u' ' + notes;
    m_view.showRunReport(report);
}

// How many files failed and how many camera raw files kept tags, and where the log tells why.
QString BatchRun::endNotes() const {
    const QString failed = QString::number(failedCount());
    const QString rawKept = QString::number(m_keptRawFileTags.size());
    const QString log = platform::shortenedForDisplay(RunLog::path());
    const auto fill = [](const QString& text, const QStringList& values) {
        QList<texts::PlaceholderValue> placeholders;
        for (qsizetype index = 0; index < values.size(); ++index)
            placeholders.append({u'%' + QString::number(index + 1), values[index]});
        return texts::fillPlaceholders(text, placeholders);
    };
    if (m_keptRawFileTags.isEmpty())
        return failedCount() == 0 ? QString() : fill(AppTexts::ltProcessedFailed(), {failed, log});
    if (failedCount() == 0)
        return fill(AppTexts::ltProcessedRawKept(), {rawKept, log});
    return fill(AppTexts::ltProcessedFailedRawKept(), {failed, rawKept, log});
}

} // namespace batch
