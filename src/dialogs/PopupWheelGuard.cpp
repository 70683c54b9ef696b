/*
 * Filters the wheel events of a combo box, which owns its filter.
 */
#include "dialogs/PopupWheelGuard.h"

#include <QComboBox>
#include <QEvent>

void PopupWheelGuard::guard(QComboBox* popup) {
    popup->setFocusPolicy(Qt::StrongFocus);
    popup->installEventFilter(new PopupWheelGuard(popup));
}

bool PopupWheelGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel)
        return false;
    const auto* popup = static_cast<QWidget*>(watched);
    if (popup->hasFocus())
        return false;
    // Ignored as well as stopped, the event goes on to the parent widget, which can scroll.
    event->ignore();
    return true;
}
