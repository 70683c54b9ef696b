/*
 * Ties the host's run state to a scope: the destructor closes the note if one was shown, clears
 * the state, and then refreshes the view.
 */
#include "batch/RunGuard.h"

#include "batch/BatchHost.h"
#include "batch/BatchView.h"

namespace batch {

RunGuard::RunGuard(BatchHost& host, BatchView& view) : m_host(host), m_view(view) {
    m_host.setProcessing(true);
}

RunGuard::~RunGuard() {
    if (m_progressNoteShown)
        m_host.closeProgressNote();
    m_host.setProcessing(false);
    m_view.refreshAfterRun();
}

void RunGuard::showProgressNote() {
    m_progressNoteShown = true;
    m_host.showProgressNote();
}

} // namespace batch
