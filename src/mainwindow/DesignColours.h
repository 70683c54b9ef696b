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

} // namespace designcolours
