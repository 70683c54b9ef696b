#pragma once

#include <QRect>
#include <QSize>
#include <functional>

// Where the message window puts its text and its buttons. A text that fits the designed text area
// keeps the designed window; a longer one makes the window taller, and wider only where one word that
// cannot be broken needs it, up to the room the screen has, with the buttons below the whole text.
namespace messagelayout {

struct Geometry {
    QSize window;
    QRect text;
    QRect ok;
    QRect cancel;

    bool operator==(const Geometry&) const = default;
};

inline constexpr QSize kDesignedWindow{445, 170};
inline constexpr QRect kDesignedText{107, 24, 318, 87};

// neededWidth: how wide the text is when wrapped at the designed width (wider than it only for a word
// that cannot be broken); heightAt: how high the text is when wrapped at a width; screen: the room
// that the screen gives a window, its title bar not counted.
Geometry fit(int neededWidth, const std::function<int(int)>& heightAt, QSize screen);

} // namespace messagelayout
