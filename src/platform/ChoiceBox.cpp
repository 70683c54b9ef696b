/*
 * Changes the rows of a combo box without letting QComboBox pick a row or replace the text. The
 * row functions all end in changeRows, which wraps the plain QComboBox call, restores what it
 * disturbed and reports a changed index itself.
 */
#include "platform/ChoiceBox.h"

#include "platform/OneLineField.h"
#include "platform/PopupWheelGuard.h"

#include <QLineEdit>
#include <QSignalBlocker>

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent) {
    // A wheel turned over the page must neither choose a row nor take the focus to do so.
    PopupWheelGuard::guard(this);
}

template <class Change> void ChoiceBox::changeRows(Change change) {
    const int selectedBefore = currentIndex();
    const QString textBefore = isEditable() ? lineEdit()->text() : QString();
    {
        const QSignalBlocker blocker(this);
        change();
        // An empty box selects row 0 when it gets its first row; this undoes it. If a row was
        // selected before, QComboBox's own adjustment stands.
        if (selectedBefore < 0 && currentIndex() >= 0)
            setCurrentIndex(-1);
        // Has to come after setCurrentIndex(-1), which empties an editable box's text as well.
        if (isEditable() && lineEdit()->text() != textBefore)
            lineEdit()->setText(textBefore);
    }
    // Indexes are compared, not rows: inserting a row above selected row 2 makes it row 3 and
    // raises the signal with 3.
    if (currentIndex() != selectedBefore)
        emit currentIndexChanged(currentIndex());
}

void ChoiceBox::addItem(const QString& text, const QVariant& tag) {
    changeRows([&] { QComboBox::addItem(text, tag); });
}

void ChoiceBox::addItems(const QStringList& texts) {
    changeRows([&] { QComboBox::addItems(texts); });
}

void ChoiceBox::insertItem(int index, const QString& text, const QVariant& tag) {
    changeRows([&] { QComboBox::insertItem(index, text, tag); });
}

void ChoiceBox::insertItems(int index, const QStringList& texts) {
    changeRows([&] { QComboBox::insertItems(index, texts); });
}

void ChoiceBox::insertSeparator(int index) {
    changeRows([&] { QComboBox::insertSeparator(index); });
}

void ChoiceBox::addSeparator() {
    insertSeparator(count());
}

void ChoiceBox::removeItem(int index) {
    changeRows([&] { QComboBox::removeItem(index); });
}

void ChoiceBox::clear() {
    changeRows([&] { QComboBox::clear(); });
}

PopupRow ChoiceBox::row(int index) const {
    if (index < 0 || index >= count())
        return PopupRow();
    return PopupRow{index, itemText(index), itemData(index)};
}

ComboBox::ComboBox(QWidget* parent) : ChoiceBox(parent) {
    // Comes first because it creates the line edit that the lines below use.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    lineEdit()->setAcceptDrops(false);
    keepOnOneLine(lineEdit());
}
