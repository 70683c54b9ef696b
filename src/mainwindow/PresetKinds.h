#pragma once

#include "presets/PresetKind.h"

#include <QList>

class ComboBox;
class Window1;

// The four kinds of preset on the main window: artist and copyright, keywords, geotags, camera and
// lens. Each is made anew for one build or one choice; it refers to the window and the application
// object, which outlive it.
namespace presets {

PresetKind artistPresets(Window1& window);
PresetKind keywordPresets(Window1& window);
PresetKind geotagPresets(Window1& window);
PresetKind cameraPresets(Window1& window);

// The nine fields of a camera preset, in the order of its values.
QList<ComboBox*> cameraFields(const Window1& window);

// Guards the four preset menus of the main window (see guardMenu).
void guardMenus(Window1& window);

} // namespace presets
