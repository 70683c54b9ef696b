#pragma once

class QPlainTextEdit;

// Keeps a text area's text free of control characters, however it comes in (typed, pasted, dropped,
// committed by an input method or set by code): its line breaks and tabs stay, every other control
// character becomes a blank. Undo takes back the text that brought them together with the blanks.
void keepPlainLines(QPlainTextEdit* area);
