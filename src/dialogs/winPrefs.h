#pragma once

#include <QDialog>

class QPushButton;

// The preferences dialog. For now it holds only its OK button.
class winPrefs : public QDialog {
    Q_OBJECT
  public:
    winPrefs();

    QPushButton* PushButton1 = nullptr;

    void runOpening() {}
    // Shows the dialog and waits until it is closed.
    void ShowModal();

  protected:
    void done(int result) override;
};

// The open preferences dialog, or a new one.
winPrefs* winPrefsInstance();
