#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QUrl>

class QComboBox;
class QWidget;

// Input as a user gives it, for tests that drive windows through real events.

// Types text: each ASCII character as its key, other letters of the Basic Multilingual Plane
// (Cyrillic, CJK...) as a key press that carries the letter, as a keyboard layout sends them, and
// characters beyond it (emoji) as an input method's commit. A line feed is the Return key.
// (QTest::keyClicks sends only Latin-1.)
void typeText(QWidget* widget, const QString& text);

// Pastes text as the user does: it goes on the clipboard, and Ctrl+V is typed into the widget, which
// gets the keyboard focus first.
void pasteText(QWidget* widget, const QString& text);

// Chooses a row of a pop-up menu or combo box with the mouse: a click opens its list, a click on
// the row chooses it. Returns false when the list did not open or did not take the click.
bool clickListRow(QComboBox* box, int row);

// Drops the items on the window at the point, as the desktop does after a drag: the window is told
// of the drag entering, then of the drop. Returns whether it took both.
bool dropOn(QWidget* window, const QPoint& at, const QList<QUrl>& urls);
