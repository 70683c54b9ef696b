#pragma once

#include "platform/Registered.h"

#include <QString>

namespace presets {

// The window that holds the preset menus, as the menus and the save-preset dialog see it. The main
// window implements it and the start-up registers it.
class PresetWindow {
  public:
    // Where the save-preset dialog puts the name it takes, and the menus read it.
    virtual QString& presetName() = 0;

  protected:
    ~PresetWindow() = default;
};

using RegisteredPresetWindow = platform::Registered<PresetWindow>;

} // namespace presets
