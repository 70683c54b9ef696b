#pragma once

class QLineEdit;

// Keeps a one-line field's text on one line, however it comes in (typed, pasted, dropped, committed
// by an input method or set by code): each line break and every other control character becomes a
// blank, as the field shows a line break, and the preset field separator (character code 1) is dropped.
void keepOnOneLine(QLineEdit* field);
