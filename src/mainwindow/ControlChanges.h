#pragma once

class ComboBox;
class QCheckBox;
class QLineEdit;

// Changes that the window's handlers make to one control at a time, in the order that matters: a
// field is emptied before it is disabled, a box ticked or unticked before it is disabled.
namespace controlchanges {

void emptyAndDisable(QLineEdit* field);
void emptyAndDisable(ComboBox* box);
void setTickAndEnabled(QCheckBox* box, bool ticked, bool enabled);

} // namespace controlchanges
