/*
 * Builds one Edit menu on first use and puts that same QMenu into the bar of each window that
 * asks, so a change to an entry shows in all of them. The constructor fills the menu through
 * addEntry(), and the object names given there are what lookups go by. The editing entries and
 * Exit are connected here to the edit commands, while About and Preferences get a name, a text and
 * a menu role but no handler here.
 */
#include "app/MenuBar1.h"

#include "app/EditCommands.h"
#include "texts/AppTexts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

MenuBar1* MenuBar1Instance() {
    static MenuBar1* shared = nullptr;
    if (!shared)
        shared = new MenuBar1;
    return shared;
}

MenuBar1::MenuBar1() {
    setObjectName(QStringLiteral("MenuBar1"));
    EditMenu();
}

MenuBar1::~MenuBar1() {
    // The menu has no parent and QMenuBar::addMenu() does not take ownership, so it is deleted
    // here; its actions are its children and go with it.
    delete m_editMenu;
}

QAction* MenuBar1::Child(const QString& name) const {
    // The menu is not an entry of its own action list, so its name is checked apart and stands for
    // the action that shows it in a bar.
    if (name == m_editMenu->objectName())
        return m_editMenu->menuAction();
    for (QAction* action : m_editMenu->actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

void MenuBar1::attachTo(QMenuBar* bar) const {
    bar->addMenu(m_editMenu);
}

QAction* MenuBar1::addEntry(const QString& name, const QString& text, const QString& shortcut) {
    auto* action = new QAction(m_editMenu);
    action->setObjectName(name);
    // A text of "-" makes a separator, for which the shortcut is not used; for other entries an
    // empty shortcut leaves the entry without a key.
    if (text == QStringLiteral("-")) {
        action->setSeparator(true);
    } else {
        action->setText(text);
        action->setShortcut(QKeySequence(shortcut));
    }
    action->setVisible(true);
    m_editMenu->addAction(action);
    return action;
}

void MenuBar1::EditMenu() {
    m_editMenu = new QMenu(QStringLiteral("&Edit"));
    m_editMenu->setObjectName(QStringLiteral("EditMenu"));

    connect(addEntry(QStringLiteral("EditUndo"), QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z")),
            &QAction::triggered, [] { editcommands::run(editcommands::Command::Undo); });
    addEntry(QStringLiteral("UntitledMenu1"), QStringLiteral("-"), QString());
    connect(addEntry(QStringLiteral("EditCut"), QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X")),
            &QAction::triggered, [] { editcommands::run(editcommands::Command::Cut); });
    connect(addEntry(QStringLiteral("EditCopy"), QStringLiteral("&Copy"), QStringLiteral("Ctrl+C")),
            &QAction::triggered, [] { editcommands::run(editcommands::Command::Copy); });
    connect(addEntry(QStringLiteral("EditPaste"), QStringLiteral("&Paste"), QStringLiteral("Ctrl+V")),
            &QAction::triggered, [] { editcommands::run(editcommands::Command::Paste); });
    connect(addEntry(QStringLiteral("EditClear"), QStringLiteral("&Delete"), QString()), &QAction::triggered,
            [] { editcommands::run(editcommands::Command::Clear); });
    addEntry(QStringLiteral("UntitledMenu0"), QStringLiteral("-"), QString());
    connect(
        addEntry(QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"), QStringLiteral("Ctrl+A")),
        &QAction::triggered, [] { editcommands::run(editcommands::Command::SelectAll); });
    // On macOS the menu roles of About, Exit and Preferences move these entries into the
    // application menu; elsewhere they stay in the order added here.
    addEntry(QStringLiteral("About"), AppTexts::ltAbout(), QString())->setMenuRole(QAction::AboutRole);
    QAction* quit = addEntry(QStringLiteral("FileQuit"), QStringLiteral("E&xit"), QStringLiteral("Ctrl+Q"));
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, [] { editcommands::quitApplication(); });
    addEntry(QStringLiteral("Preferences"), AppTexts::ltMenuPrefs(), QString())
        ->setMenuRole(QAction::PreferencesRole);
}
