#pragma once

#include <QDialog>

class QPushButton;

// The about window. For now it shows the program's name and version and an OK button.
class winSplash : public QDialog {
    Q_OBJECT
  public:
    winSplash();

    QPushButton* PushButton1 = nullptr;

    void runOpening() {}
    // Shows the window and waits until it is closed.
    void ShowModal();

  protected:
    void done(int result) override;
};

// The open about window, or a new one.
winSplash* winSplashInstance();
