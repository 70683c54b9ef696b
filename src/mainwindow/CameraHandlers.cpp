// Handlers of the Camera page.

#include "mainwindow/Window1.h"

void Window1::PopupMenuCamera_SelectionChanged(PopupMenu*, const PopupRow&) {}

// One body for the five camera and lens name fields.
bool Window1::CameraMake_KeyDown(ComboBox*, const QString&) {
    return false;
}

bool Window1::CameraModel_KeyDown(ComboBox* box, const QString& key) {
    return CameraMake_KeyDown(box, key);
}

bool Window1::EditExtraInfo_KeyDown(ComboBox* box, const QString& key) {
    return CameraMake_KeyDown(box, key);
}

bool Window1::LensMake_KeyDown(ComboBox* box, const QString& key) {
    return CameraMake_KeyDown(box, key);
}

bool Window1::LensModel_KeyDown(ComboBox* box, const QString& key) {
    return CameraMake_KeyDown(box, key);
}

// One body for the four lens number fields.
bool Window1::LensFocalMin_KeyDown(ComboBox*, const QString&) {
    return false;
}

bool Window1::LensFocalMax_KeyDown(ComboBox* box, const QString& key) {
    return LensFocalMin_KeyDown(box, key);
}

bool Window1::LensApertureFMin_KeyDown(ComboBox* box, const QString& key) {
    return LensFocalMin_KeyDown(box, key);
}

bool Window1::LensApertureFMax_KeyDown(ComboBox* box, const QString& key) {
    return LensFocalMin_KeyDown(box, key);
}

void Window1::CameraMake_FocusLost(ComboBox*) {}

void Window1::CameraMake_KeyUp(ComboBox*, const QString&) {}

void Window1::CameraModel_FocusLost(ComboBox*) {}

void Window1::CameraModel_KeyUp(ComboBox*, const QString&) {}

void Window1::EditExtraInfo_FocusLost(ComboBox*) {}

void Window1::EditExtraInfo_KeyUp(ComboBox*, const QString&) {}

void Window1::LensMake_FocusLost(ComboBox*) {}

void Window1::LensMake_KeyUp(ComboBox*, const QString&) {}

void Window1::LensModel_FocusLost(ComboBox*) {}

void Window1::LensModel_KeyUp(ComboBox*, const QString&) {}

void Window1::LensFocalMin_KeyUp(ComboBox*, const QString&) {}

void Window1::LensFocalMin_FocusLost(ComboBox*) {}

void Window1::LensFocalMax_KeyUp(ComboBox*, const QString&) {}

void Window1::LensFocalMax_FocusLost(ComboBox*) {}

void Window1::LensApertureFMin_KeyUp(ComboBox*, const QString&) {}

void Window1::LensApertureFMin_FocusLost(ComboBox*) {}

void Window1::LensApertureFMax_KeyUp(ComboBox*, const QString&) {}

void Window1::LensApertureFMax_FocusLost(ComboBox*) {}
