#include "batch/BatchRun.h"

#include "app/App.h"
#include "batch/FileRunner.h"
#include "batch/FormFromWindow.h"
#include "batch/GeotagArguments.h"
#include "batch/ListedFile.h"
#include "batch/RunGuard.h"
#include "batch/RunLog.h"
#include "batch/WriteListedFile.h"
#include "mainwindow/Window1.h"
#include "platform/ExceptionGuard.h"
#include "platform/Folders.h"
#include "platform/ListBox.h"
#include "texts/FileTypeRegistry.h"
#include "texts/Placeholders.h"

#include <QLabel>
#include <QScrollBar>

namespace batch {

BatchRun::BatchRun(App& app, Window1& window) : m_app(app), m_window(window) {}

void BatchRun::run() {
    // The guard inside the steps has cleaned up before the user hears of a failure.
    platform::guarded([this] { runSteps(); });
}

void BatchRun::runSteps() {
    RunGuard guard(m_app, m_window);
    m_form = formFromWindow(m_window, m_app);
    const QString checkMessages = checkFields();
    if (!checkMessages.isEmpty()) {
        m_app.showMessage(checkMessages, MessageKind::Notice);
        return;
    }
    const RunArguments run = buildRunArguments(m_form);

    if (m_app.theFiles.size() >= 2)
        guard.showProgressNote();
    prepareFileList();
    m_app.DoEvents(kYieldMilliseconds);
    const qsizetype listedCount = m_app.theFiles.size();
    bool anyChanged = writeFiles(run, listedCount);
    anyChanged = runPasses() || anyChanged;
    if (anyChanged || m_failedCount > 0)
        reportEnd(listedCount);
    m_app.initFields(ResetMode::FileList);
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
    RunLog log;
    FileRunner runner(m_form.pathToExiftool, log);
    runner.iptcStorage().expect(listedRegularFiles(listedCount));
    bool anyChanged = false;
    for (qsizetype index = 0; index < listedCount; ++index) {
        const FileOutcome outcome = writeEntry(index, run, runner);
        anyChanged = outcome == FileOutcome::Written || anyChanged;
        if (outcome == FileOutcome::Failed)
            ++m_failedCount;
    }
    log.close();
    return anyChanged;
}

QStringList BatchRun::listedRegularFiles(qsizetype listedCount) const {
    QStringList files;
    for (qsizetype index = 0; index < listedCount; ++index) {
        const QString entry = m_app.theFiles.value(index);
        if (entryState(entry) == EntryState::RegularFile)
            files << commandPath(entry);
    }
    return files;
}

FileOutcome BatchRun::writeEntry(qsizetype index, const RunArguments& run, FileRunner& runner) {
    const QString entry = m_app.theFiles.value(index);
    if (entry.isEmpty())
        return FileOutcome::Skipped;
    showEntryInList(index);
    m_app.DoEvents(kYieldMilliseconds);
    if (entryState(entry) != EntryState::RegularFile)
        return FileOutcome::Skipped;

    readPerFileBoxes(m_form, m_window);
    const QString fileType = FileTypeRegistry::TypeNameOf(entry).toLower();
    FileArguments file;
    takeFileDate(index, entry, runner.shell(), file);
    if (m_form.removeData == RemovalChoice::None)
        addDateArguments(fileType, file);
    const QStringList dateArgs = file.dateArgs;
    const FileOutcome outcome =
        writeListedFile(entry, m_form, run, std::move(file), isMovieType(fileType), runner);
    if (outcome == FileOutcome::Written)
        m_dates.noteWritten(index, dateArgs);
    return outcome;
}

bool BatchRun::runPasses() {
    readPassBoxes(m_form, m_window);
    bool changed = false;
    if (m_form.CheckBoxRename && m_form.EditDocname.trimmed().size() >= 3)
        changed = renameFiles();
    if (m_form.CheckBoxModifyDateFile || m_form.CheckBoxCreateDateFile)
        changed = setFileDates() || changed;
    return changed;
}

void BatchRun::prepareFileList() {
    ListBox* list = m_window.FileList;
    list->setFocus();
    if (list->verticalScrollBar()->value() > 0)
        list->scrollToTop();
    list->viewport()->update();
}

void BatchRun::showEntryInList(qsizetype index) {
    ListBox* list = m_window.FileList;
    if (QTreeWidgetItem* row = list->topLevelItem(int(index)))
        list->setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect);
    if (index > kScrollThreshold)
        if (QTreeWidgetItem* top = list->topLevelItem(int(index - kScrollThreshold)))
            list->scrollToItem(top, QAbstractItemView::PositionAtTop);
    list->viewport()->update();
}

void BatchRun::reportEnd(qsizetype listedCount) {
    QString report = App::ltProcessedEnd() + QStringLiteral(". ") + QString::number(listedCount) + u' ' +
                     App::ltProcessedCount();
    if (m_failedCount > 0)
        report += u' ' + texts::fillPlaceholders(
                             App::ltProcessedFailed(),
                             {{QStringLiteral("%1"), QString::number(m_failedCount)},
                              {QStringLiteral("%2"), platform::shortenedForDisplay(RunLog::path())}});
    m_window.ProcInfo->setText(report);
}

} // namespace batch
