#pragma once

#include "platform/ChoiceBox.h"

#include <QColor>
#include <QList>
#include <QRect>

class DesignedGeometry;
class ListBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QString;
class QWidget;
class RadioButton;

// Makes the controls of one container (the window's content area or one tab page): each gets its
// name, its designed rectangle (window coordinates at the designed size), its tab number (the
// property "tabIndex") and the settings that every main-window control of its kind has. Text
// colours are left to the palette unless one is given: the palette's default is black text (on
// white in fields) in a light appearance and stays readable in a dark one.
class ControlMaker {
  public:
    ControlMaker(QWidget* container, DesignedGeometry* geometry);

    QLabel* label(const char* name, const QString& text, const QRect& designed, int tab,
                  const QColor& colour = QColor(), Qt::Edges anchors = Qt::LeftEdge | Qt::TopEdge);
    // A one-line field: its text stays on one line (see keepOnOneLine).
    QLineEdit* textField(const char* name, const QRect& designed, int tab);
    // A text area: it keeps its lines and tabs but no other control character (see keepPlainLines).
    QPlainTextEdit* textArea(const char* name, const QRect& designed, int tab);
    ComboBox* comboBox(const char* name, const QRect& designed, int tab);
    // A pop-up menu, of a kind of PopupMenu when one is given.
    template <class Menu = PopupMenu> Menu* popupMenu(const char* name, const QRect& designed, int tab) {
        return adopt(new Menu(m_container), name, designed, tab, Qt::LeftEdge | Qt::TopEdge);
    }
    QCheckBox* checkBox(const char* name, const QString& caption, const QRect& designed, int tab);
    RadioButton* radioButton(const char* name, const QString& caption, const QRect& designed, int tab);
    QPushButton* pushButton(const char* name, const QString& caption, const QRect& designed, int tab);
    ListBox* listBox(const char* name, const QRect& designed, int tab);
    // Any other control, made by the caller.
    template <class Control>
    Control* adopt(Control* control, const char* name, const QRect& designed, int tab, Qt::Edges anchors) {
        finish(control, name, designed, tab, anchors);
        return control;
    }

    // Links the focusable controls made so far in the order of their tab numbers.
    void chainTabOrder() const;

  private:
    void finish(QWidget* control, const char* name, const QRect& designed, int tab, Qt::Edges anchors);

    QWidget* m_container;
    DesignedGeometry* m_geometry;
    QList<QWidget*> m_made;
};

// Sets a label's text colour (all states).
void setTextColour(QLabel* label, const QColor& colour);
