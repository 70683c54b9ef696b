#pragma once

#include <QString>

class QKeyEvent;

namespace keytext {

// Key codes that the key handlers compare with.
inline constexpr char16_t Enter = 3;
inline constexpr char16_t Return = 13;
inline constexpr char16_t Backspace = 8;
inline constexpr char16_t Tab = 9;
inline constexpr char16_t Delete = 127;

// The key as the window's key handlers receive it: the character typed, or one control character for
// an editing key (Enter 3, Return 13, Backspace 8, Tab 9, Escape 27, the arrows 28 to 31 for left,
// right, up and down, Delete 127, Home 1, End 4, Page Up 11, Page Down 12). A letter or digit typed
// with Ctrl gives that letter or digit. Empty for keys that type nothing, such as a modifier alone.
QString fromEvent(const QKeyEvent& event);

} // namespace keytext
