#pragma once

#include "platform/SharedDialog.h"

class QPushButton;

// The preferences dialog. For now it holds only its OK button.
class winPrefs : public platform::SharedDialog {
    Q_OBJECT
  public:
    winPrefs();

    QPushButton* PushButton1 = nullptr;
};

// The open preferences dialog, or a new one.
winPrefs* winPrefsInstance();
