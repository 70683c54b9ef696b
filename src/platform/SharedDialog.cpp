#include "platform/SharedDialog.h"

#include "platform/ModalSeam.h"
#include "platform/SharedInstance.h"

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

void SharedDialog::done(int result) {
    markClosed(this);
    QDialog::done(result);
}

} // namespace platform
