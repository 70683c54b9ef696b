#include "batch/RunGuard.h"

#include "app/App.h"
#include "app/Message.h"
#include "mainwindow/Window1.h"

#include <QPushButton>

namespace batch {

RunGuard::RunGuard(App& app, Window1& window) : m_app(app), m_window(&window) {
    m_app.isProcessing = true;
    m_app.setWaitCursor(true);
}

RunGuard::~RunGuard() {
    if (m_progressNoteShown)
        MessageInstance()->Close();
    m_app.isProcessing = false;
    m_app.setWaitCursor(false);
    if (m_window)
        m_window->update();
}

void RunGuard::showProgressNote() {
    m_progressNoteShown = true;
    batch::showProgressNote(m_app);
}

void showProgressNote(App& app) {
    MessageInstance()->PushButton1->setVisible(false);
    app.showMessage(App::ltProcessing(), MessageKind::Progress);
}

} // namespace batch
