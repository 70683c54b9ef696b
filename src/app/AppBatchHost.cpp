/*
 * Passes each request of a batch run on to the application object, its windows or the message
 * dialog; the adapter itself keeps only a reference, so the App must outlive it.
 */
#include "app/AppBatchHost.h"

#include "app/App.h"
#include "app/AppWindows.h"
#include "app/Message.h"

#include <QPushButton>

// The caller gets the application's own list, so a change through the reference changes theFiles
// itself.
QStringList& AppBatchHost::files() {
    return m_app.theFiles;
}

void AppBatchHost::clearFileList() {
    m_app.initFields(ResetMode::FileList);
}

void AppBatchHost::showFileList() {
    appWindows().showFileList();
}

QStringList AppBatchHost::readTags(platform::Shell* shell, qsizetype index, const QString& tagName) {
    return m_app.readEXIF(shell, index, tagName);
}

// The next readTags replaces the lines behind this reference, since readEXIF assigns exifData
// anew.
const QStringList& AppBatchHost::lastTagDump() const {
    return m_app.exifData;
}

const QStringList& AppBatchHost::dateTagOrder() const {
    return m_app.setDates;
}

void AppBatchHost::setFixedShift(qint64 seconds) {
    m_app.isStatic = seconds;
}

// While the flag is set, App::processBatch returns at once and open-documents events are refused.
void AppBatchHost::setProcessing(bool processing) {
    m_app.isProcessing = processing;
    m_app.setWaitCursor(processing);
}

void AppBatchHost::showMessage(const QString& text, MessageKind kind) {
    m_app.showMessage(text, kind);
}

void AppBatchHost::showProgressNote() {
    MessageInstance()->PushButton1->setVisible(false);
    m_app.showMessage(App::ltProcessing(), MessageKind::Progress);
}

void AppBatchHost::closeProgressNote() {
    MessageInstance()->Close();
}

void AppBatchHost::letEventsThrough(int milliseconds) {
    m_app.DoEvents(milliseconds);
}
