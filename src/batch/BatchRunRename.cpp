#include "app/App.h"
#include "batch/BatchRun.h"
#include "batch/RenamePass.h"
#include "batch/RunGuard.h"
#include "mainwindow/Window1.h"
#include "platform/EventYield.h"
#include "platform/Shell.h"

#include <QCheckBox>
#include <QComboBox>

namespace batch {

void BatchRun::checkRenameName(QString& checkMessages) {
    checkMessages += renameCheckMessage(m_form.CheckBoxRename, m_form.EditDocname);
}

bool BatchRun::renameFiles() {
    platform::Shell renameShell;
    renameShell.setPaintsWhileWaiting(true);
    RenameHooks hooks;
    hooks.beforeEntry = [] { platform::handleEventsButInput(kYieldMilliseconds); };
    hooks.pattern = [this] { return m_window.EditDocname->currentText(); };
    hooks.nameValues = [this, &renameShell](qsizetype index) {
        return withOwnFileDate(index, m_app.readEXIF(&renameShell, index, QString()));
    };
    hooks.preserveModificationDate = [this] { return m_window.CheckBoxPreserve->isChecked(); };
    hooks.report = [this](const QString& text) {
        // The report waits for OK; with two or more files the progress note comes back afterwards.
        m_app.showMessage(text, MessageKind::Notice);
        if (m_app.theFiles.size() >= 2)
            showProgressNote(m_app);
    };
    const bool changed = renamePass(m_app.theFiles, m_app.theFiles.size() - 1, hooks);
    renameShell.close();
    return changed;
}

} // namespace batch
