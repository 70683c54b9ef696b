#include "platform/SharedDialog.h"

#include "platform/ModalSeam.h"
#include "platform/SharedInstance.h"

#include <QCloseEvent>
#include <QEvent>
#include <QWindow>

namespace platform {

void SharedDialog::ShowModal() {
    // Shown already (its own menu can ask for it again): brought forward, never shown a second time.
    if (isVisible()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        activateWindow();
        return;
    }
    ModalSeam::execModal(this);
}

// A child that draws through the GPU (the map's web view) makes Qt build the dialog's native window
// anew while the dialog is being shown, and the new one forgets the modality: the dialog would then
// block no other window. It gets the modality back before it reaches the screen.
bool SharedDialog::event(QEvent* event) {
    if (event->type() == QEvent::WinIdChange)
        if (QWindow* native = windowHandle(); native && !native->isVisible())
            native->setModality(windowModality());
    return QDialog::event(event);
}

void SharedDialog::done(int result) {
    markClosed(this);
    QDialog::done(result);
}

void SharedDialog::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    if (event->isAccepted())
        markClosed(this);
}

} // namespace platform
