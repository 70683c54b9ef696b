#pragma once

// Hands the program's windows to the application object (see app/AppWindows.h), and the main window
// to the preset menus, the preview and the dialogs (presets/PresetWindow.h, preview/PreviewAnchor.h,
// dialogs/DialogWindow.h). The program's start-up and every test program call it once, before
// anything reaches for a window.
void registerWindows();
