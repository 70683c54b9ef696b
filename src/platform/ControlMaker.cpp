/*
 * Makes controls with the settings of their kind and passes each through finish, which names it,
 * stores its tab number, has the DesignedGeometry position it and remembers it. chainTabOrder then
 * works from the remembered controls, so it belongs after the last one.
 */
#include "platform/ControlMaker.h"

#include "platform/ChoiceBox.h"
#include "platform/DesignedGeometry.h"
#include "platform/ListBox.h"
#include "platform/MultiLineField.h"
#include "platform/OneLineField.h"
#include "platform/RadioButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace {
// With these anchors a control keeps its designed place and size however the container grows; with
// AllSides it stretches both ways.
constexpr Qt::Edges LeftTop = Qt::LeftEdge | Qt::TopEdge;
constexpr Qt::Edges AllSides = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
} // namespace

void setTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    // Sets this one role for the active, inactive and disabled groups alike; the label's other
    // colours still come from the inherited palette.
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Neither pointer is owned. The geometry must be the one made for this container, because it
// computes positions in that container's coordinates.
ControlMaker::ControlMaker(QWidget* container, DesignedGeometry* geometry)
    : m_container(container), m_geometry(geometry) {}

void ControlMaker::finish(QWidget* control, const char* name, const QRect& designed, int tab,
                          Qt::Edges anchors) {
    control->setObjectName(QString::fromLatin1(name));
    control->setProperty("tabIndex", tab);
    // Positions the control at once, in its parent's coordinates, so a control given to adopt must
    // already be a child of the container.
    m_geometry->place(control, designed, anchors);
    m_made.append(control);
}

QLabel* ControlMaker::label(const char* name, const QString& text, const QRect& designed, int tab,
                            const QColor& colour, Qt::Edges anchors) {
    auto* label = new QLabel(m_container);
    // An invalid colour, the default argument, leaves the palette alone.
    if (colour.isValid())
        setTextColour(label, colour);
    // Labels show texts from outside too (file names, counts); never read them as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    finish(label, name, designed, tab, anchors);
    return label;
}

QLineEdit* ControlMaker::textField(const char* name, const QRect& designed, int tab) {
    auto* field = new QLineEdit(m_container);
    field->setAcceptDrops(false);
    keepOnOneLine(field);
    finish(field, name, designed, tab, LeftTop);
    return field;
}

QPlainTextEdit* ControlMaker::textArea(const char* name, const QRect& designed, int tab) {
    auto* area = new QPlainTextEdit(m_container);
    // Tab moves on to the next control instead of typing a tab character.
    area->setTabChangesFocus(true);
    area->setAcceptDrops(false);
    // Drops on a scroll area land on its viewport, so they are refused there too.
    area->viewport()->setAcceptDrops(false);
    // With the bar there from the start, lines wrap at the same width for short and long texts.
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    keepPlainLines(area);
    finish(area, name, designed, tab, LeftTop);
    return area;
}

ComboBox* ControlMaker::comboBox(const char* name, const QRect& designed, int tab) {
    auto* box = new ComboBox(m_container);
    finish(box, name, designed, tab, LeftTop);
    return box;
}

QCheckBox* ControlMaker::checkBox(const char* name, const QString& caption, const QRect& designed, int tab) {
    auto* box = new QCheckBox(caption, m_container);
    finish(box, name, designed, tab, LeftTop);
    return box;
}

RadioButton* ControlMaker::radioButton(const char* name, const QString& caption, const QRect& designed,
                                       int tab) {
    auto* button = new RadioButton(m_container);
    button->setText(caption);
    finish(button, name, designed, tab, LeftTop);
    return button;
}

QPushButton* ControlMaker::pushButton(const char* name, const QString& caption, const QRect& designed,
                                      int tab) {
    auto* button = new QPushButton(caption, m_container);
    // In a QDialog, Enter pressed in a field would otherwise press an auto-default button.
    button->setAutoDefault(false);
    button->setDefault(false);
    finish(button, name, designed, tab, LeftTop);
    return button;
}

ListBox* ControlMaker::listBox(const char* name, const QRect& designed, int tab) {
    auto* list = new ListBox(m_container);
    finish(list, name, designed, tab, AllSides);
    return list;
}

// Controls that Tab cannot reach, such as plain labels, have a tab number too but are left out, so
// the chain closes over them: with 0, 1 and 3 focusable and 2 a label, the links are 0 to 1 and 1
// to 3.
void ControlMaker::chainTabOrder() const {
    QList<QWidget*> focusable;
    for (QWidget* control : m_made)
        if (control->focusPolicy() & Qt::TabFocus)
            focusable.append(control);
    // Stable, so controls with equal tab numbers keep the order in which they were made.
    std::stable_sort(focusable.begin(), focusable.end(), [](QWidget* a, QWidget* b) {
        return a->property("tabIndex").toInt() < b->property("tabIndex").toInt();
    });
    for (int i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable.at(i - 1), focusable.at(i));
}
