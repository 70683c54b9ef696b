#include "platform/SharedDialog.h"

#include "platform/ModalSeam.h"
#include "platform/SharedInstance.h"

namespace platform {

void SharedDialog::ShowModal() {
    ModalSeam::execModal(this);
}

void SharedDialog::done(int result) {
    markClosed(this);
    QDialog::done(result);
}

} // namespace platform
