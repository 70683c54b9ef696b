// The batch run's date steps: the checks, each file's date source and its date arguments, and the
// file-date pass after the file loop.
#include "batch/BatchHost.h"
#include "batch/BatchRun.h"
#include "batch/BatchView.h"
#include "batch/FileDates.h"
#include "batch/ListedFile.h"
#include "batch/LocalDates.h"
#include "batch/MovieHeaderReader.h"
#include "batch/ShiftYearsCheck.h"
#include "batch/TagDump.h"
#include "platform/EventYield.h"
#include "platform/FileTimes.h"
#include "platform/Shell.h"
#include "texts/FileTypeRegistry.h"

#include <QFileInfo>

namespace batch {

namespace {

bool readsSetToRowPerFile(DateSourceChoice useDate) {
    return useDate == DateSourceChoice::FileName || useDate == DateSourceChoice::FolderNames;
}

// Sets the file's modification time to the moment. A file system that keeps another time instead
// (ext4 keeps no year past 2446) is told in the log, and the file gets its time from before the run
// (before) back. True when the moment was set.
bool setFileTime(const QString& entry, const QDateTime& moment,
                 const std::optional<std::filesystem::file_time_type>& before, RunLog* log) {
    if (!platform::setModificationTime(entry, moment))
        return false;
    // Read as Qt reads it: the standard library's file clock cannot show a time past 2262.
    const QDateTime kept = QFileInfo(entry).lastModified();
    if (kept.toSecsSinceEpoch() == moment.toSecsSinceEpoch())
        return true;
    if (before)
        platform::restoreModificationTime(entry, *before);
    if (log)
        log->writeFileTimeNotHeld(platform::Shell::quoteArgument(commandPath(entry)), moment, kept);
    return false;
}

// The file's own time from before the run, moved by the shift, when its tags hold no date but the
// file system's.
bool setOwnFileDate(const QString& entry, std::filesystem::file_time_type before, qint64 shift, RunLog* log) {
    if (shift == 0)
        return platform::restoreModificationTime(entry, before);
    const std::optional<QDateTime> date = localdates::addSeconds(platform::toDateTime(before), shift);
    return date && setFileTime(entry, *date, before, log);
}

// The date of the file's tags. A date that gives no file date, such as one before 1970, is passed
// over: the file keeps the time it had before the run (before), which the run's write may have
// moved. True when a date was set.
bool setTagFileDate(const QString& entry, const std::optional<QDateTime>& date,
                    const std::optional<std::filesystem::file_time_type>& before, RunLog* log) {
    if (date)
        return setFileTime(entry, *date, before, log);
    if (before)
        platform::restoreModificationTime(entry, *before);
    return false;
}

} // namespace

void BatchRun::checkDateFields(QString& checkMessages) {
    m_dates.check(m_form, checkMessages);
    m_dates.checkListedFiles(m_form, m_host.files(), checkMessages);
    checkShiftedYears(checkMessages);
    // Showing the tidied fields lets the window work out its date mode again; a shift the run
    // built takes its place afterwards.
    m_view.showTidiedDateFields(m_form);
    if (const std::optional<qint64> shift = m_dates.fixedShift())
        m_host.setFixedShift(*shift);
}

void BatchRun::checkShiftedYears(QString& checkMessages) {
    if (!checkMessages.isEmpty() || m_form.removeData != RemovalChoice::None || !m_dates.fixedShift())
        return;
    QList<ShiftedFile> files;
    for (const QString& path : listedRegularFiles(m_host.files().size()))
        files << ShiftedFile{
            path, m_dates.shiftArguments(m_form, isMovieType(FileTypeRegistry::TypeNameOf(path).toLower()))};
    platform::Shell readShell;
    readShell.setPaintsWhileWaiting(true);
    batch::checkShiftedYears(m_form.pathToExiftool, readShell, files, checkMessages);
}

void BatchRun::takeFileDate(qsizetype index, const QString& entry, platform::Shell& shell,
                            FileArguments& file) {
    m_timesBefore.note(index, entry);
    if (readsSetToRowPerFile(m_form.useDate))
        m_view.readSetToRow(m_form);
    const TagReader readTag = [this, index, &shell](const QString& tagName) {
        const QString value = m_host.readTags(&shell, index, tagName).value(0);
        return TagReading{value, tagdump::statedOffsetOf(m_host.lastTagDump(), tagName)};
    };
    if (m_dates.takeFileDate(m_form, entry, readTag, file))
        m_host.setFixedShift(0);
}

void BatchRun::addDateArguments(const QString& entry, const QString& fileType,
                                MovieHeaderReader& movieHeaders, FileArguments& file) {
    const bool movie = isMovieType(fileType);
    m_dates.addArguments(m_form, movie, file);
    const std::optional<qint64> shift = m_dates.fixedShift();
    // The header's dates are shifted only with the create dates.
    if (!movie || !shift || !shiftedDateTags(file.dateArgs).contains(QStringLiteral("trackcreatedate")))
        return;
    if (const std::optional<QString> date = movieHeaders.dateLeavingRange(commandPath(entry), *shift)) {
        file.dateArgs = movieheader::withoutHeaderDates(file.dateArgs);
        file.movieHeaderKept = MovieHeaderKept{*date, true};
    }
}

// Linux keeps a file's creation (birth) date to itself: only the modification date is set.
bool BatchRun::setFileDates() {
    platform::Shell readShell;
    readShell.setPaintsWhileWaiting(true);
    bool changed = false;
    for (qsizetype index = 0; index < m_host.files().size(); ++index) {
        platform::handleEventsButInput(kYieldMilliseconds);
        m_view.readPerFileBoxes(m_form);
        m_view.readPassBoxes(m_form);
        const QString entry = m_host.files().at(index);
        if (!m_form.CheckBoxModifyDateFile || m_failed.contains(index) ||
            entryState(entry) != EntryState::RegularFile)
            continue;
        const QStringList items = m_host.readTags(&readShell, index, QString());
        const QString dateTag = tagdump::dateTagOf(m_host.lastTagDump(), m_host.dateTagOrder());
        const qint64 shift =
            shiftStillDue(fileDateShift(), m_form.CheckBoxCreateDate, dateTag, m_dates.shiftedTags(index));
        const auto ownTime = ownTimeBeforeRun(index, dateTag);
        RunLog* log = m_log ? &*m_log : nullptr;
        if (ownTime ? setOwnFileDate(entry, *ownTime, shift, log)
                    : setTagFileDate(entry, m_dates.fileDate(index, items, dateTag, shift),
                                     m_timesBefore.at(index), log))
            changed = true;
    }
    return changed;
}

std::optional<qint64> BatchRun::fileDateShift() const {
    // A removal run writes no date, and the Dates page is closed to the user while it is chosen: a
    // shift left in its fields moves no file's time.
    if (m_form.removeData != RemovalChoice::None)
        return std::nullopt;
    return m_dates.fixedShift();
}

std::optional<std::filesystem::file_time_type> BatchRun::ownTimeBeforeRun(qsizetype index,
                                                                          const QString& dateTag) const {
    if (!isFileModifyDate(dateTag))
        return std::nullopt;
    return m_timesBefore.at(index);
}

QStringList BatchRun::withOwnFileDate(qsizetype index, const QStringList& items) const {
    const auto before =
        ownTimeBeforeRun(index, tagdump::dateTagOf(m_host.lastTagDump(), m_host.dateTagOrder()));
    return before ? withDateItems(items, platform::toDateTime(*before)) : items;
}

} // namespace batch
