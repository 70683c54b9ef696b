/*
 * Carries out an edit command on the given widget or, without one, on the widget with the focus,
 * and closes the program's windows on quitting. The run function finds out the kind of widget and
 * hands the command to the matching helper. The result tells whether that kind of widget takes the
 * command, not whether anything changed: Copy without a selection still gives true in a text
 * field.
 */
#include "app/EditCommands.h"

#include "platform/HtmlViewer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

namespace editcommands {

namespace {

bool runOnLineEdit(Command command, QLineEdit* edit) {
    switch (command) {
    case Command::Undo:
        edit->undo();
        break;
    case Command::Cut:
        edit->cut();
        break;
    case Command::Copy:
        edit->copy();
        break;
    case Command::Paste:
        edit->paste();
        break;
    case Command::Clear:
        // del() alone would take the character after the caret when nothing is selected.
        if (edit->hasSelectedText())
            edit->del();
        break;
    case Command::SelectAll:
        edit->selectAll();
        break;
    }
    return true;
}

// A template because QTextEdit and QPlainTextEdit share these calls but no base class that
// declares them.
template <class TextArea> bool runOnTextArea(Command command, TextArea* area) {
    switch (command) {
    case Command::Undo:
        area->undo();
        break;
    case Command::Cut:
        area->cut();
        break;
    case Command::Copy:
        area->copy();
        break;
    case Command::Paste:
        area->paste();
        break;
    case Command::Clear: {
        if (area->isReadOnly()) // a cursor edits whatever the area allows
            break;
        // textCursor() gives a copy: removing the text changes the document, but the area's own
        // cursor moves only when the copy is set back.
        QTextCursor cursor = area->textCursor();
        cursor.removeSelectedText();
        area->setTextCursor(cursor);
        break;
    }
    case Command::SelectAll:
        area->selectAll();
        break;
    }
    return true;
}

// A web page takes every command but Undo.
bool runOnHtmlViewer(Command command, platform::HtmlViewer* viewer) {
    switch (command) {
    case Command::Cut:
        viewer->Cut();
        return true;
    case Command::Copy:
        viewer->Copy();
        return true;
    case Command::Paste:
        viewer->Paste();
        return true;
    case Command::Clear:
        viewer->Delete();
        return true;
    case Command::SelectAll:
        viewer->SelectAll();
        return true;
    case Command::Undo:
        break;
    }
    return false;
}

// The text of the selected rows, in row order, one row a line and its cells parted by tabs.
QString selectedRowsText(const QAbstractItemView* list) {
    // The selection model promises no row order, hence the sort: rows 3 and 1, selected in that
    // order, are copied as 1, then 3.
    QModelIndexList rows = list->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end());
    const QAbstractItemModel* model = list->model();
    QStringList lines;
    for (const QModelIndex& row : rows) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(row.parent()); ++column)
            cells << model->index(row.row(), column, row.parent()).data().toString();
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n');
}

// A list copies its selected rows and, where several rows can be selected, selects them all. Its
// rows are not text to cut, paste, delete or undo.
bool runOnList(Command command, QAbstractItemView* list) {
    switch (command) {
    // An empty selection leaves the clipboard as it was, yet the command counts as taken.
    case Command::Copy:
        if (list->selectionModel()->hasSelection())
            QApplication::clipboard()->setText(selectedRowsText(list));
        return true;
    case Command::SelectAll:
        // Where at most one row can be selected, the command is reported as not taken.
        if (list->selectionMode() != QAbstractItemView::MultiSelection &&
            list->selectionMode() != QAbstractItemView::ExtendedSelection)
            return false;
        list->selectAll();
        return true;
    case Command::Undo:
    case Command::Cut:
    case Command::Paste:
    case Command::Clear:
        break;
    }
    return false;
}

} // namespace

// The web viewer is looked for before the plain widget types, so a widget inside one goes to the
// viewer. With no target and no focus the casts all fail on null, and the result is false.
bool run(Command command, QWidget* target) {
    QWidget* widget = target ? target : QApplication::focusWidget();
    if (auto* viewer = platform::enclosingHtmlViewer(widget))
        return runOnHtmlViewer(command, viewer);
    // An editable combo box is treated as its line edit; one without a line edit matches no later
    // case and gives false.
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        widget = combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return runOnLineEdit(command, edit);
    if (auto* area = qobject_cast<QTextEdit*>(widget))
        return runOnTextArea(command, area);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return runOnTextArea(command, plain);
    if (auto* list = qobject_cast<QAbstractItemView*>(widget))
        return runOnList(command, list);
    return false;
}

// Visible windows are closed one by one, and the first that refuses stops the quitting; those
// closed before it stay closed. Hidden windows are not asked.
void quitApplication() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->close())
            return;
    QApplication::quit();
}

} // namespace editcommands
