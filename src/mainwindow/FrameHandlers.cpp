// Handlers of the toolbar, the tab panel and the file list.

#include "app/App.h"
#include "mainwindow/Window1.h"

#include <QAction>

void Window1::Toolbar11_Pressed(Toolbar1*, QAction* item) {
    const QString name = item->objectName().toLower();
    if (name == QStringLiteral("tbstartover")) {
        AppInstance()->initFields(QStringLiteral("A"));
    } else if (name == QStringLiteral("tbprocess")) {
        AppInstance()->Preferences(QStringLiteral("S"));
        AppInstance()->processBatch();
    }
}

void Window1::TabPanel1_PanelChanged(QTabWidget*) {}

bool Window1::FileList_KeyDown(ListBox*, const QString&) {
    return false;
}

void Window1::FileList_MouseEnter(ListBox*) {}

void Window1::FileList_MouseExit(ListBox*) {}

void Window1::FileList_DoublePressed(ListBox*) {}
