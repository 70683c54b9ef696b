#pragma once

#include <QDialog>

class QPushButton;

// The map on which the user picks a position. For now it holds only its close button.
class winGeodata : public QDialog {
    Q_OBJECT
  public:
    winGeodata();

    QPushButton* PushButton1 = nullptr;

    void runOpening() {}
    // Shows the dialog and waits until it is closed.
    void ShowModal();

  protected:
    void done(int result) override;
};

// The open map dialog, or a new one.
winGeodata* winGeodataInstance();
