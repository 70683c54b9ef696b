#pragma once

#include "platform/SharedDialog.h"

class QPushButton;

// The map on which the user picks a position. For now it holds only its close button.
class winGeodata : public platform::SharedDialog {
    Q_OBJECT
  public:
    winGeodata();

    QPushButton* PushButton1 = nullptr;
};

// The open map dialog, or a new one.
winGeodata* winGeodataInstance();
