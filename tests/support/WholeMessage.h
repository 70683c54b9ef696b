#pragma once

#include <QString>

class QDialog;

// What a shown message window keeps from the user: empty when its whole text shows without scrolling,
// no word cut, its buttons below the text and within the window, and the window within the screen.
// Else a description of what is hidden.
QString hiddenPartOfMessage(const QDialog* shown);
