#include "app/App.h"
#include "mainwindow/ListBox.h"
#include "mainwindow/Window1.h"
#include "preview/winDrawer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTreeWidget>

namespace {

// The list's empty state: one row with the drag hint in one column that takes the whole width.
void showEmptyFileList(ListBox* list) {
    list->clear();
    list->setColumnCount(1);
    list->addTopLevelItem(new QTreeWidgetItem(QStringList{App::ltDragFiles()}));
    list->setColumnWidths(QStringLiteral("100%"));
}

// Start over: the main window's fields back to a new batch's state, in the window's order. The
// fields that the window does not have yet join here in their place.
void resetFormFields(Window1* window) {
    window->EditKeyword->setPlainText(QString());
    window->CheckBoxRemove->setChecked(false);
    window->ProcInfo->clear();
}

} // namespace

void App::initSidebar() {
    // Collected first: closing one preview may open, close or delete other windows.
    QList<QPointer<winDrawer>> previews;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<winDrawer*>(window))
            previews << preview;
    for (const QPointer<winDrawer>& preview : previews)
        if (preview)
            preview->close();
}

void App::initFields(const QString& mode) {
    initSidebar();
    theFiles.clear();
    Window1* window = Window1Instance();
    showEmptyFileList(window->FileList);
    if (mode.compare(QStringLiteral("A"), Qt::CaseInsensitive) == 0)
        resetFormFields(window);
}
