/*
 * Looks up menu entries by object name in the bar of the window that derives from this class. Each
 * accessor passes its fixed name to item(), which searches the bar anew on every call and keeps no
 * pointers, so a bar that is filled later or replaced needs no update here.
 */
#include "app/MenuBarItems.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QAction* MenuBarItems::item(const char* name) const {
    const QMenuBar* bar = shownMenuBar();
    if (!bar)
        return nullptr;
    const QString wanted = QString::fromLatin1(name);
    for (QAction* top : bar->actions()) {
        // A plain action in the bar opens no menu, so it has no entries to search.
        const QMenu* menu = top->menu();
        if (!menu)
            continue;
        // A menu's own name yields the top-level action that opens it; its entries are searched
        // one level deep.
        if (menu->objectName() == wanted)
            return top;
        for (QAction* entry : menu->actions())
            if (entry->objectName() == wanted)
                return entry;
    }
    return nullptr;
}

QAction* MenuBarItems::EditMenu() const {
    return item("EditMenu");
}
QAction* MenuBarItems::Preferences() const {
    return item("Preferences");
}
QAction* MenuBarItems::FileQuit() const {
    return item("FileQuit");
}
QAction* MenuBarItems::About() const {
    return item("About");
}
QAction* MenuBarItems::EditSelectAll() const {
    return item("EditSelectAll");
}
QAction* MenuBarItems::UntitledMenu0() const {
    return item("UntitledMenu0");
}
QAction* MenuBarItems::EditClear() const {
    return item("EditClear");
}
QAction* MenuBarItems::EditPaste() const {
    return item("EditPaste");
}
QAction* MenuBarItems::EditCopy() const {
    return item("EditCopy");
}
QAction* MenuBarItems::EditCut() const {
    return item("EditCut");
}
QAction* MenuBarItems::UntitledMenu1() const {
    return item("UntitledMenu1");
}
QAction* MenuBarItems::EditUndo() const {
    return item("EditUndo");
}
