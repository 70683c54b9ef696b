#pragma once

#include <QObject>

class QComboBox;

// Qt lets the wheel change a pop-up's row as the pointer passes over it, and gives it the focus
// on the way. Guarded pop-ups take the focus only by click or Tab, and the wheel changes their row
// only while they have the focus.
class PopupWheelGuard : public QObject {
  public:
    static void guard(QComboBox* popup);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    using QObject::QObject;
};
