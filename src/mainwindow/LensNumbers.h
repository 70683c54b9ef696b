#pragma once

#include <QString>

// The lens number fields (focal lengths and apertures) take a decimal number of a few characters.
namespace lensnumber {

// Keeps the digits and the last "." that has something after it: "1.2.3" gives "12.3", "f/2.8"
// gives "2.8", "12." gives "12".
QString clean(const QString& text);

// Selected characters of a field's text; an empty one is no selection.
struct Selection {
    int start = 0;
    int length = 0;
};

// What a key typed into a lens number field does.
struct KeyVerdict {
    QString text;        // the field's text before the key goes in
    Selection selection; // what is selected then; for a key that goes in, the empty one where it goes
    bool swallow;        // the key never reaches the field
    bool deselectPreset; // the camera preset menu loses its selection
};

// Every key first trims the text. A key typed into a selection replaces it: the selected characters
// leave first and the rest of the key's judgement is on what remains. A digit, or a first decimal
// separator, goes in at the end, or where the selection was: the text is cut to 4 characters and
// its commas made points first. Enter and Return pass untouched. Every other key deselects the
// camera preset; the editing keys (Backspace, Tab, the arrows, Delete) then pass, the rest is
// swallowed, and the text keeps its selection.
KeyVerdict filterKey(const QString& fieldText, const QString& key, Selection selection = {});

} // namespace lensnumber
