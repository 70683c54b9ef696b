#pragma once

#include <QEvent>
#include <QObject>
#include <QString>
#include <functional>

class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

// The keyboard, focus and mouse events of one control, delivered to plain functions. A key or press
// function that returns true takes the event: the control never sees it. A release is reported only
// after a press that was taken, and the control sees neither. Select All (Ctrl+A) in a text field is
// the one key that the field sees, taken or not: it selects the field's text. Coordinates are the
// control's own, also for lists, whose presses arrive on their viewport. A disabled control reports no
// key and no click.
class ControlEvents : public QObject {
    Q_OBJECT
  public:
    // The events of this control, set up on first use; they live as long as the control.
    static ControlEvents* of(QWidget* control);
    // Unbinds every function; the control's events then go nowhere.
    void clear();

    std::function<bool(const QString& key)> keyDown;
    std::function<void(const QString& key)> keyUp;
    std::function<void()> focusLost;
    std::function<bool(int x, int y)> mouseDown;
    std::function<void(int x, int y)> mouseUp;
    std::function<void()> mouseEnter;
    std::function<void()> mouseExit;
    std::function<void()> doublePressed;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit ControlEvents(QWidget* control);
    static bool isInput(QEvent::Type type);
    bool keyEvent(QKeyEvent* event, bool pressed);
    bool isSelectAllInText(const QKeyEvent& event) const;
    bool inputMethodEvent(QObject* watched, QInputMethodEvent* event);
    bool mouseEvent(QWidget* source, QMouseEvent* event);

    QWidget* m_control;
    bool m_pressTaken = false;
    bool m_deliveringCommit = false;
};
