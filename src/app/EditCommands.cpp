#include "app/EditCommands.h"

#include "platform/HtmlViewer.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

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

} // namespace

bool run(Command command, QWidget* target) {
    QWidget* widget = target ? target : QApplication::focusWidget();
    if (auto* viewer = platform::enclosingHtmlViewer(widget))
        return runOnHtmlViewer(command, viewer);
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        widget = combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return runOnLineEdit(command, edit);
    if (auto* area = qobject_cast<QTextEdit*>(widget))
        return runOnTextArea(command, area);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return runOnTextArea(command, plain);
    return false;
}

void quitApplication() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->close())
            return;
    QApplication::quit();
}

} // namespace editcommands
