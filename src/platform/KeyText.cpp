/*
 * Translates a key event in three steps, and the first that yields something wins: the fixed code
 * of an editing key, the event's printable text, then the letter or digit worked out from the key
 * number. Editing keys go first because their own text may be empty or another control character.
 */
#include "platform/KeyText.h"

#include <QKeyEvent>

namespace keytext {

namespace {

// 0 means that the key is no editing key, so no key may be given that code. Shift+Tab arrives as
// Key_Backtab and gives the same code as Tab.
char16_t editingKeyCode(int key) {
    switch (key) {
    case Qt::Key_Enter:
        return Enter;
    case Qt::Key_Return:
        return Return;
    case Qt::Key_Backspace:
        return Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Tab;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Left:
        return 28;
    case Qt::Key_Right:
        return 29;
    case Qt::Key_Up:
        return 30;
    case Qt::Key_Down:
        return 31;
    case Qt::Key_Delete:
        return Delete;
    case Qt::Key_Home:
        return 1;
    case Qt::Key_End:
        return 4;
    case Qt::Key_PageUp:
        return 11;
    case Qt::Key_PageDown:
        return 12;
    default:
        return 0;
    }
}

// With Ctrl held the event's text is a control character; the handlers want the letter itself.
QString letterOrDigit(const QKeyEvent& event) {
    const int key = event.key();
    // Key_A to Key_Z name the key whatever the case, so Shift decides it: Ctrl+Shift+C has offset
    // 2 from Key_A, giving "c" and then "C".
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const QChar letter(u'a' + (key - Qt::Key_A));
        return event.modifiers().testFlag(Qt::ShiftModifier) ? QString(letter.toUpper()) : QString(letter);
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar(u'0' + (key - Qt::Key_0)));
    return QString();
}

bool isPrintable(const QString& text) {
    // The first character decides. Ctrl+C brings the text character 3, which would read as Enter
    // if it passed here.
    return !text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7f;
}

} // namespace

QString fromEvent(const QKeyEvent& event) {
    if (const char16_t code = editingKeyCode(event.key()))
        return QString(QChar(code));
    const QString text = event.text();
    if (isPrintable(text))
        return text;
    return letterOrDigit(event);
}

} // namespace keytext
