#include "platform/ControlEvents.h"

#include "platform/KeyText.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

ControlEvents* ControlEvents::of(QWidget* control) {
    if (auto* existing = control->findChild<ControlEvents*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new ControlEvents(control);
}

ControlEvents::ControlEvents(QWidget* control) : QObject(control), m_control(control) {
    control->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
        area->viewport()->installEventFilter(this);
}

void ControlEvents::clear() {
    keyDown = nullptr;
    keyUp = nullptr;
    focusLost = nullptr;
    mouseDown = nullptr;
    mouseUp = nullptr;
    mouseEnter = nullptr;
    mouseExit = nullptr;
    doublePressed = nullptr;
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event) {
    auto* source = static_cast<QWidget*>(watched);
    // Qt shows a disabled control its presses and keys before it refuses them; so does this filter.
    if (!m_control->isEnabled() && isInput(event->type()))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return source == m_control && keyEvent(static_cast<QKeyEvent*>(event), true);
    case QEvent::KeyRelease:
        return source == m_control && keyEvent(static_cast<QKeyEvent*>(event), false);
    case QEvent::InputMethod:
        return source == m_control && inputMethodEvent(watched, static_cast<QInputMethodEvent*>(event));
    case QEvent::FocusOut:
        // A pop-up of the control's own (its row list, a context menu) does not take the focus away.
        if (source == m_control && focusLost &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            focusLost();
        return false;
    case QEvent::Enter:
        if (source == m_control && mouseEnter)
            mouseEnter();
        return false;
    case QEvent::Leave:
        if (source == m_control && mouseExit)
            mouseExit();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return mouseEvent(source, static_cast<QMouseEvent*>(event));
    default:
        return false;
    }
}

bool ControlEvents::isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

bool ControlEvents::keyEvent(QKeyEvent* event, bool pressed) {
    const QString key = keytext::fromEvent(*event);
    if (key.isEmpty())
        return false;
    if (pressed)
        return keyDown && keyDown(key) && !isSelectAllInText(*event);
    if (keyUp && !event->isAutoRepeat())
        keyUp(key);
    return false;
}

// Select All is the Edit menu's command on the focused field, not a character typed: a text field
// selects its text even when the key function takes the key.
bool ControlEvents::isSelectAllInText(const QKeyEvent& event) const {
    if (!event.matches(QKeySequence::SelectAll))
        return false;
    const auto* box = qobject_cast<QComboBox*>(m_control);
    return (box && box->isEditable()) || qobject_cast<QLineEdit*>(m_control) ||
           qobject_cast<QPlainTextEdit*>(m_control) || qobject_cast<QTextEdit*>(m_control);
}

// Text that an input method commits (CJK, emoji) comes without a key of its own: the key-down
// handler sees it as a typed key and may refuse it, and once the control has taken it the key-up
// handler learns of it as of a key released.
bool ControlEvents::inputMethodEvent(QObject* watched, QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (committed.isEmpty() || m_deliveringCommit || (!keyDown && !keyUp))
        return false;
    if (keyDown && keyDown(committed))
        return true;
    m_deliveringCommit = true;
    QCoreApplication::sendEvent(watched, event);
    m_deliveringCommit = false;
    if (keyUp)
        keyUp(committed);
    return true;
}

bool ControlEvents::mouseEvent(QWidget* source, QMouseEvent* event) {
    // A scroll area gets its clicks on the viewport; the control itself only on its frame.
    auto* area = qobject_cast<QAbstractScrollArea*>(m_control);
    if (area && source != area->viewport())
        return false;
    const QPoint at = source->mapTo(m_control, event->position().toPoint());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_pressTaken = mouseDown && mouseDown(at.x(), at.y());
        return m_pressTaken;
    case QEvent::MouseButtonRelease:
        if (!m_pressTaken)
            return false;
        m_pressTaken = false;
        if (mouseUp)
            mouseUp(at.x(), at.y());
        return true;
    default:
        if (doublePressed)
            doublePressed();
        return false;
    }
}
