/*
 * Changes the content of one control, then whether it takes input.
 */
#include "mainwindow/ControlChanges.h"

#include "platform/ChoiceBox.h"

#include <QCheckBox>
#include <QLineEdit>

namespace controlchanges {

void emptyAndDisable(QLineEdit* field) {
    field->clear();
    field->setEnabled(false);
}

void emptyAndDisable(ComboBox* box) {
    box->setEditText(QString());
    box->setEnabled(false);
}

void setTickAndEnabled(QCheckBox* box, bool ticked, bool enabled) {
    // A changed tick runs the box's handlers at once, before the enabled state below is set.
    box->setChecked(ticked);
    box->setEnabled(enabled);
}

} // namespace controlchanges
