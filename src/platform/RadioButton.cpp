/*
 * Unticks the sibling buttons when one becomes ticked, by click or code; their own toggles carry
 * false and go no further.
 */
#include "platform/RadioButton.h"

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent) {
    // Qt's own exclusivity would refuse to untick the group's ticked button.
    setAutoExclusive(false);
    connect(this, &QAbstractButton::toggled, this, [this](bool ticked) {
        if (ticked)
            untickOthers();
    });
}

void RadioButton::nextCheckState() {
    setChecked(true);
}

void RadioButton::untickOthers() {
    if (!parentWidget())
        return;
    for (RadioButton* other : parentWidget()->findChildren<RadioButton*>(Qt::FindDirectChildrenOnly))
        if (other != this)
            other->setChecked(false);
}
