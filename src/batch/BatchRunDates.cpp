// The batch run's date steps: the checks, each file's date source and its date arguments, and the
// file-date pass after the file loop.
#include "app/App.h"
#include "app/TagDump.h"
#include "batch/BatchRun.h"
#include "batch/FileDates.h"
#include "batch/FormFromWindow.h"
#include "batch/ListedFile.h"
#include "mainwindow/Window1.h"
#include "platform/EventYield.h"
#include "platform/FileTimes.h"

namespace batch {

namespace {

bool readsSetToRowPerFile(qint64 useDate) {
    return useDate == 3 || useDate == 4;
}

} // namespace

void BatchRun::checkDateFields(QString& checkMessages) {
    m_dates.check(m_form, checkMessages);
    // Showing the tidied fields lets the window work out its date mode again; a shift the run
    // built takes its place afterwards.
    showTidiedDateFields(m_window, m_form);
    if (const std::optional<qint64> shift = m_dates.fixedShift())
        m_app.isStatic = *shift;
}

void BatchRun::takeFileDate(qsizetype index, const QString& entry, platform::Shell& shell,
                            FileArguments& file) {
    if (readsSetToRowPerFile(m_form.useDate))
        readSetToRow(m_form, m_window);
    const TagReader readTag = [this, index, &shell](const QString& tagName) {
        return m_app.readEXIF(&shell, index, tagName).value(0);
    };
    if (m_dates.takeFileDate(m_form, entry, readTag, file))
        m_app.isStatic = 0;
}

void BatchRun::addDateArguments(const QString& fileType, FileArguments& file) {
    m_dates.addArguments(m_form, isMovieType(fileType), file);
}

// Linux keeps a file's creation (birth) date to itself: only the modification date is set.
bool BatchRun::setFileDates() {
    bool changed = false;
    for (qsizetype index = 0; index < m_app.theFiles.size(); ++index) {
        platform::handleEventsButInput(kYieldMilliseconds);
        readPerFileBoxes(m_form, m_window);
        readPassBoxes(m_form, m_window);
        const QString entry = m_app.theFiles.at(index);
        if (!m_form.CheckBoxModifyDateFile || entryState(entry) != EntryState::RegularFile)
            continue;
        const QStringList items = m_app.readEXIF(nullptr, index, QString());
        const QString dateTag = tagdump::dateTagOf(m_app.exifData, m_app.setDates);
        const qint64 shift = shiftStillDue(m_dates.fixedShift(), m_form.CheckBoxCreateDate, dateTag,
                                           m_dates.shiftedTags(index));
        const std::optional<QDateTime> date = fileDateFromTags(items, shift);
        if (date && platform::setModificationTime(entry, *date))
            changed = true;
    }
    return changed;
}

} // namespace batch
