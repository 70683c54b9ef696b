// Handlers of the toolbar, the tab panel and the file list.

#include "app/App.h"
#include "app/WaitCursor.h"
#include "mainwindow/Window1.h"
#include "platform/KeyText.h"
#include "platform/ListBox.h"

#include <QAction>
#include <QGuiApplication>
#include <QTabWidget>
#include <algorithm>

namespace {

constexpr int MostPreviewsWithoutAsking = 10;

// The indexes of the selected rows, in row order.
QList<int> selectedRows(const ListBox* list) {
    QList<int> rows;
    for (QTreeWidgetItem* item : list->selectedItems())
        rows.append(list->indexOfTopLevelItem(item));
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool isRemovalKey(const QString& key) {
    return key == QChar(keytext::Backspace) || key == QChar(keytext::Delete);
}

bool isPreviewKey(const QString& key) {
    return (key == QStringLiteral("o") || key == QStringLiteral("O")) &&
           QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
}

} // namespace

void Window1::Toolbar11_Pressed(Toolbar1*, QAction* item) {
    App* app = AppInstance();
    if (app->isProcessing)
        return;
    app->initSidebar();
    const QString name = item->objectName().toLower();
    if (name == QStringLiteral("tbstartover")) {
        app->initFields(ResetMode::All);
    } else if (name == QStringLiteral("tbprocess")) {
        finishEditing();
        if (app->savePreferencesBeforeRun())
            app->processBatch();
    }
}

// A toolbar button takes no focus when clicked: without this, an own-tag cell would still be edited
// and the caret would stay in its field while the run reads the form and saves the settings. The
// focus goes nowhere rather than to the button, where a key could start the run again.
void Window1::finishEditing() {
    EditOwnTags->endEditing();
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

// A removal of tags is chosen on the first page: the window stays there.
void Window1::TabPanel1_PanelChanged(QTabWidget* panel) {
    App* app = AppInstance();
    if (app->removeData != RemovalChoice::None && panel->currentIndex() != 0)
        panel->setCurrentIndex(0);
    app->savePreferencesInPassing();
}

// With no row selected the list takes every key, except that Tab and Shift+Tab still move the focus
// on: a keyboard user is never trapped in the list.
bool Window1::FileList_KeyDown(ListBox* list, const QString& key) {
    if (list->selectedItems().isEmpty())
        return key != QChar(keytext::Tab);
    App* app = AppInstance();
    if (isRemovalKey(key) && !app->isProcessing && !app->theFiles.isEmpty()) {
        while (!list->selectedItems().isEmpty()) {
            const int row = selectedRows(list).first();
            app->theFiles.removeAt(row);
            delete list->takeTopLevelItem(row);
        }
        app->initSidebar();
        showFileList();
    } else if (isPreviewKey(key) && !app->theFiles.isEmpty()) {
        const QList<int> rows = selectedRows(list);
        app->msgOK = 1;
        if (rows.size() > MostPreviewsWithoutAsking)
            app->showMessage(App::ltMsg10images(), MessageKind::Question);
        if (app->msgOK != 0) {
            const WaitCursor waiting(*app);
            for (const int row : rows)
                showPreview(row);
        }
    }
    return false;
}

// Over the list the pointer is a pointing finger.
void Window1::FileList_MouseEnter(ListBox* list) {
    list->viewport()->setCursor(Qt::PointingHandCursor);
}

void Window1::FileList_MouseExit(ListBox* list) {
    list->viewport()->unsetCursor();
}

void Window1::FileList_DoublePressed(ListBox* list) {
    const QList<int> rows = selectedRows(list);
    if (!rows.isEmpty() && !AppInstance()->theFiles.isEmpty())
        showPreview(rows.first());
}
