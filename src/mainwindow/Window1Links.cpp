// The window as the preset menus, the preview and the dialogs reach it: each of those folders owns
// the interface it needs, and the window implements them and registers itself.

#include "mainwindow/Window1.h"

void Window1::registerLinks() {
    presets::RegisteredPresetWindow::setFinder([]() -> presets::PresetWindow* { return Window1Instance(); });
    RegisteredPreviewAnchor::setFinder([]() -> PreviewAnchor* { return Window1Instance(); });
}

QString& Window1::presetName() {
    return newSetName;
}

QRect Window1::anchorGeometry() const {
    return geometry();
}
