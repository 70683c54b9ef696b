#pragma once

#include <QString>

// The lens number fields (focal lengths and apertures) take a decimal number of a few characters.
namespace lensnumber {

// Keeps the digits and the last "." that has something after it: "1.2.3" gives "12.3", "f/2.8"
// gives "2.8", "12." gives "12".
QString clean(const QString& text);

// What a key typed into a lens number field does.
struct KeyVerdict {
    QString text;        // the field's text before the key goes in (the key is inserted at the end)
    bool swallow;        // the key never reaches the field
    bool deselectPreset; // the camera preset menu loses its selection
};

// A digit, or a first decimal separator, goes in at the end: the text is trimmed, cut to 4
// characters and its commas made points first. Enter and Return pass untouched. Every other key
// deselects the camera preset; the editing keys (Backspace, Tab, the arrows, Delete) then pass, the
// rest is swallowed.
KeyVerdict filterKey(const QString& fieldText, const QString& key);

} // namespace lensnumber
