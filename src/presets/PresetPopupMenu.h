#pragma once

#include "platform/ChoiceBox.h"

// A preset menu. Its open list stays within the window: it reaches no further than the window's
// right edge, and a row too long for that (a name of hundreds of characters) is shown with its
// middle elided. The presets keep their whole names, and a row still stands for its whole preset.
class PresetPopupMenu : public PopupMenu {
  public:
    using PopupMenu::PopupMenu;

    void showPopup() override;

  private:
    void elideRows(int textWidth);
};
