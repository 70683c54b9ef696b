#pragma once

#include <QList>
#include <QString>
#include <QUrl>

class QWidget;

// Input as the window system hands it to the program. Clicks, keys and close requests join Qt's queue
// of window-system events, as real desktop input does: an event loop that holds the user's input back
// holds them back too, and they play later, in the order given. A drop is handed over at once, as the
// desktop's drag-and-drop protocol does.
namespace window_system_input {

// A left click on the middle of the widget.
void click(QWidget* widget);

// Keys typed into the widget's window, one press and release for each character (ASCII only).
void type(QWidget* window, const QString& text);

// A key pressed and released with modifiers (Ctrl+Q...) in the widget's window.
void pressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers);

// The window manager asks the widget's window to close.
void requestClose(QWidget* window);

struct DropAnswer {
    bool dragTaken = false;
    bool dropTaken = false;
};

// The files are dragged over the middle of the widget and dropped there.
DropAnswer dropFiles(QWidget* onto, const QList<QUrl>& files);

} // namespace window_system_input
