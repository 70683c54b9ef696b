#pragma once

#include "platform/SharedDialog.h"

class QPushButton;

// The about window. For now it shows the program's name and version and an OK button.
class winSplash : public platform::SharedDialog {
    Q_OBJECT
  public:
    winSplash();

    QPushButton* PushButton1 = nullptr;
};

// The open about window, or a new one.
winSplash* winSplashInstance();
