// The check phase's look at the listed files: what the run's dates give them, worked out before any
// file is written.
#include "batch/DateSteps.h"

#include "batch/DateFieldChecks.h"
#include "batch/ListedFile.h"

namespace batch {

namespace {

// The entries that reach the date step: those that are regular files.
QStringList regularFiles(const QStringList& entries) {
    QStringList files;
    for (const QString& entry : entries)
        if (entryState(entry) == EntryState::RegularFile)
            files << entry;
    return files;
}

} // namespace

void DateSteps::checkListedFiles(const BatchForm& form, const QStringList& listedFiles,
                                 QString& checkMessages) {
    const bool steppingNewDate =
        m_source == DateSourceChoice::DateFields && m_dates.runningDate && m_dates.intervalSeconds != 0;
    if (!checkMessages.isEmpty() || (!steppingNewDate && m_dates.burstStep <= 0))
        return;
    const QStringList files = regularFiles(listedFiles);
    if (steppingNewDate)
        checkLastSteppedDate(*m_dates.runningDate, m_dates.intervalSeconds, files.size(), checkMessages);
    if (m_dates.burstStep > 0)
        m_dates.subSecondDigits = subSecondDigitsOf(largestBurstNumber(form, files));
}

// Only new dates and names number bursts, and neither reads a file's tags: a trial run over the
// files with a copy of the run's dates costs no ExifTool run.
qint64 DateSteps::largestBurstNumber(const BatchForm& form, const QStringList& files) const {
    DateSteps trial = *this;
    qint64 largest = 0;
    for (const QString& file : files) {
        FileArguments arguments;
        trial.takeFileDate(form, file, {}, arguments);
        if (trial.m_fileHasDate)
            largest = qMax(largest, trial.m_dates.burstNumber);
        trial.addArguments(form, false, arguments);
    }
    return largest;
}

QStringList DateSteps::shiftArguments(const BatchForm& form, bool movie) const {
    if (!m_dates.fixedShift || m_dates.dateText.isEmpty())
        return {};
    return shiftDateArguments(m_dates.dateText, m_dates.isStatic, form.CheckBoxCreateDate, movie);
}

} // namespace batch
