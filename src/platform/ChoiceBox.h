#pragma once

#include <QComboBox>
#include <QVariant>

// One row of a pop-up menu or combo box: its index (-1 for no row), its text and its tag.
struct PopupRow {
    int index = -1;
    QString text;
    QVariant tag;
};

// A QComboBox whose rows never choose for the user. Plain QComboBox selects the first row that is
// added to an empty box (and writes its text into an editable box) and empties an editable box's
// text when its rows are removed. Here adding rows keeps "no row selected" (-1), and an editable
// box keeps its text whatever happens to the rows. The row functions below replace QComboBox's own
// of the same names. A change of the selected row, by the user or by code, raises
// currentIndexChanged once. The mouse wheel changes the box only while it has the keyboard focus.
class ChoiceBox : public QComboBox {
  public:
    explicit ChoiceBox(QWidget* parent = nullptr);

    void addItem(const QString& text, const QVariant& tag = QVariant());
    void addItems(const QStringList& texts);
    void insertItem(int index, const QString& text, const QVariant& tag = QVariant());
    void insertItems(int index, const QStringList& texts);
    void insertSeparator(int index);
    void addSeparator();
    void removeItem(int index);
    // Removes every row; nothing is selected afterwards.
    void clear();

    PopupRow row(int index) const;

  private:
    template <class Change> void changeRows(Change change);
};

// The pop-up menu: a fixed list of rows to choose from.
class PopupMenu : public ChoiceBox {
  public:
    explicit PopupMenu(QWidget* parent = nullptr) : ChoiceBox(parent) {}
};

// The combo box: a text field with rows to choose from. It never completes what is typed, Enter
// never adds a row, and its text stays on one line (see keepOnOneLine).
class ComboBox : public ChoiceBox {
  public:
    explicit ComboBox(QWidget* parent = nullptr);
};
