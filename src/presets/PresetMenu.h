#pragma once

#include <QString>

namespace presets {

struct PresetKind;

// Fills the kind's menu anew from its sorted list and marks the preset named selectName (see
// layOutMenu): its row is selected and its list index becomes the last used preset, -1 when none
// is marked. The menu's handler does not run for these changes.
void buildMenu(const PresetKind& kind, const QString& selectName);

// The menu handler: runs on each change of the menu's selection and acts on the user's choice of a
// row. A preset row fills the fields, the save row stores the fields under a name asked through the
// save-preset dialog, the removal row removes the last used preset. A choice made while a batch run
// is under way is taken back and does nothing else.
void handleSelection(const PresetKind& kind);

} // namespace presets
