#pragma once

#include <QDialog>

namespace platform {

// A dialog with one shared instance (see SharedInstance): shown modally through the ModalSeam, and
// counted as closed for its accessor as soon as it is done.
class SharedDialog : public QDialog {
    Q_OBJECT
  public:
    using QDialog::QDialog;

    void runOpening() {}
    // Shows the dialog and waits until it is closed; a dialog that is shown already is only brought
    // forward.
    void ShowModal();

  protected:
    void done(int result) override;
    // An accepted close counts as closed too, also for a dialog that was never shown (QDialog only
    // reaches done() for a visible one).
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
};

} // namespace platform
