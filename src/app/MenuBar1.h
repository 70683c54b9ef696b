#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

// The program's one menu structure: the Edit menu with the editing commands, About, Exit and
// Preferences. Every window that shows a menu bar shows this menu.
class MenuBar1 : public QObject {
    Q_OBJECT
  public:
    MenuBar1();
    ~MenuBar1() override;

    // The menu "&Edit" (object name "EditMenu"); its actions carry the entries' names.
    QMenu* EditMenuItem() const { return m_editMenu; }
    // Finds an entry of the menu by its name, such as "About".
    QAction* Child(const QString& name) const;
    // Shows this menu in a window's menu bar.
    void attachTo(QMenuBar* bar) const;

  private:
    void EditMenu();
    QAction* addEntry(const QString& name, const QString& text, const QString& shortcut);
    QMenu* m_editMenu = nullptr;
};

// The shared menu bar, made on first use.
MenuBar1* MenuBar1Instance();
