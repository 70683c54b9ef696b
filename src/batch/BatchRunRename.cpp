/*
 * Checks the rename fields before a run and, after its writes, renames the listed files by giving
 * renamePass hooks that ask the view and the host anew at each call.
 */
#include "batch/BatchHost.h"
#include "batch/BatchRun.h"
#include "batch/BatchView.h"
#include "batch/RenamePass.h"
#include "platform/EventYield.h"
#include "platform/Shell.h"

namespace batch {

void BatchRun::checkRenameName(QString& checkMessages) {
    checkMessages += renameCheckMessage(m_form.CheckBoxRename, m_form.EditDocname);
}

bool BatchRun::renameFiles() {
    platform::Shell renameShell;
    renameShell.setPaintsWhileWaiting(true);
    RenameHooks hooks;
    hooks.beforeEntry = [] { platform::handleEventsButInput(kYieldMilliseconds); };
    hooks.keepsName = [this](qsizetype index) { return m_failed.contains(index); };
    hooks.pattern = [this] { return m_view.renamePattern(); };
    hooks.nameValues = [this, &renameShell](qsizetype index) {
        // The tags must be read first: withOwnFileDate looks up the date tag in the host's last
        // tag dump, which has to be this file's.
        return withOwnFileDate(index, m_host.readTags(&renameShell, index, QString()));
    };
    hooks.preserveModificationDate = [this] { return m_view.preservesModificationDate(); };
    hooks.report = [this](const QString& text) {
        // The report waits for OK; with two or more files the progress note comes back afterwards.
        m_host.showMessage(text, MessageKind::Notice);
        if (m_host.files().size() >= 2)
            m_host.showProgressNote();
    };
    // The second argument is the last list index: 2 for three files, -1 for an empty list.
    const bool changed = renamePass(m_host.files(), m_host.files().size() - 1, hooks);
    renameShell.close();
    return changed;
}

} // namespace batch
