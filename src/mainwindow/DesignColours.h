#pragma once

#include <QColor>

// The text colours that the main window's labels are made with, where they differ from the palette.
namespace designcolours {

inline QColor presetLabel() {
    return QColor::fromRgb(0x004100);
}
inline QColor formatHint() {
    return QColor::fromRgb(0x7E0000);
}
inline QColor statusLine() {
    return QColor::fromRgb(0x7E0100);
}
inline QColor versionLabel() {
    return QColor::fromRgb(0x929292);
}
inline QColor fileDateNotice() {
    return QColor::fromRgb(0xFF2600);
}

// Colours that the window's behaviour gives: warnings in the light and the dark appearance.
inline QColor lightModeWarning() {
    return QColor::fromRgb(0xFF0000);
}
inline QColor darkModeWarning() {
    return QColor::fromRgb(0xFF8000);
}

} // namespace designcolours
