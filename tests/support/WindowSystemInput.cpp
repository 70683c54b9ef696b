/*
 * Feeds input to Qt at the level where the platform plugin delivers it, so that it takes the same
 * path as a real user's. Mouse, key and close events are only queued and take effect once the
 * event loop runs, while a drop is handled within the call and its answers are returned. Events
 * are addressed to the native window, which must exist, so the widget's window has to be shown
 * first.
 */
#include "support/WindowSystemInput.h"

#include <QMimeData>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

namespace window_system_input {

namespace {

using Queued = QWindowSystemInterface::AsynchronousDelivery;

// A child widget has as a rule no native window of its own, so the top-level one is taken; Qt then
// finds the child by position or focus.
QWindow* windowOf(QWidget* widget) {
    return widget->window()->windowHandle();
}

// The widget's middle in its window.
QPointF middleInWindow(QWidget* widget) {
    // A widget of 100x30 gives its own point 49,14, moved by its place in the window.
    return widget->mapTo(widget->window(), widget->rect().center());
}

// held is the state of the buttons after the event: the left one for a press, none for its
// release.
void queueMouse(QWidget* widget, Qt::MouseButtons held, QEvent::Type type) {
    const QPointF local = middleInWindow(widget);
    const QPointF global = widget->window()->mapToGlobal(local);
    QWindowSystemInterface::handleMouseEvent<Queued>(windowOf(widget), local, global, held, Qt::LeftButton,
                                                     type);
}

// Press and release are queued as a pair, so no key stays held.
void queueKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QWindowSystemInterface::handleKeyEvent<Queued>(windowOf(window), QEvent::KeyPress, key, modifiers, text);
    QWindowSystemInterface::handleKeyEvent<Queued>(windowOf(window), QEvent::KeyRelease, key, modifiers,
                                                   text);
}

} // namespace

void click(QWidget* widget) {
    queueMouse(widget, Qt::LeftButton, QEvent::MouseButtonPress);
    queueMouse(widget, Qt::NoButton, QEvent::MouseButtonRelease);
}

void type(QWidget* window, const QString& text) {
    // The key code is that of the capital while the text keeps the case: "a" is sent as key 0x41
    // with the text "a".
    for (const QChar character : text)
        queueKey(window, QChar(character).toUpper().unicode(), Qt::NoModifier, character);
}

void pressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers) {
    // No text goes along, so this suits shortcuts and keys such as Escape.
    queueKey(window, key, modifiers, QString());
}

void requestClose(QWidget* window) {
    // The window gets a close event and may still refuse it.
    QWindowSystemInterface::handleCloseEvent<Queued>(windowOf(window));
}

DropAnswer dropFiles(QWidget* onto, const QList<QUrl>& files) {
    // May live on the stack, since neither call below is queued.
    QMimeData items;
    items.setUrls(files);
    const QPoint at = middleInWindow(onto).toPoint();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    DropAnswer answer;
    // The drag has to come first, because Qt settles during it which widget gets the drop. The
    // drop is sent even after a refused drag, and each answer is kept apart.
    answer.dragTaken = QWindowSystemInterface::handleDrag(windowOf(onto), &items, at, actions, Qt::LeftButton,
                                                          Qt::NoModifier)
                           .isAccepted();
    answer.dropTaken = QWindowSystemInterface::handleDrop(windowOf(onto), &items, at, actions, Qt::LeftButton,
                                                          Qt::NoModifier)
                           .isAccepted();
    return answer;
}

} // namespace window_system_input
