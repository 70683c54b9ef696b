/*
 * Connects controls to the window's member handlers, wrapping each call in handlerbinding::run so
 * that it is recorded under the handler's name and its exceptions stop before they reach Qt. Four
 * of the binders connect Qt signals and take effect at once, while bindOpening only queues its
 * call in m_openingHandlers, in the order of binding.
 */
#include "mainwindow/Window1Bindings.h"

#include "platform/ListBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

void Window1::bindOpening(QLineEdit* field, void (Window1::*handler)(QLineEdit*), const char* name) {
    m_openingHandlers.append(
        [this, field, handler, name] { handlerbinding::run(name, [&] { (this->*handler)(field); }); });
}

void Window1::bindValueChanged(QCheckBox* box, void (Window1::*handler)(QCheckBox*), const char* name) {
    connect(box, &QCheckBox::toggled, this,
            [this, box, handler, name] { handlerbinding::run(name, [&] { (this->*handler)(box); }); });
}

void Window1::bindSelectionChanged(PopupMenu* menu, void (Window1::*handler)(PopupMenu*, const PopupRow&),
                                   const char* name) {
    // Qt also emits this with index -1 when the menu is emptied or its choice is reset, so row()
    // is asked for -1 then.
    connect(menu, &QComboBox::currentIndexChanged, this, [this, menu, handler, name](int index) {
        handlerbinding::run(name, [&] { (this->*handler)(menu, menu->row(index)); });
    });
}

void Window1::bindPressed(QPushButton* button, void (Window1::*handler)(QPushButton*), const char* name) {
    connect(button, &QPushButton::clicked, this,
            [this, button, handler, name] { handlerbinding::run(name, [&] { (this->*handler)(button); }); });
}

void Window1::bindTextChanged(QLineEdit* field, void (Window1::*handler)(QLineEdit*), const char* name) {
    connect(field, &QLineEdit::textChanged, this,
            [this, field, handler, name] { handlerbinding::run(name, [&] { (this->*handler)(field); }); });
}
