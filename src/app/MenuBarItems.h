#pragma once

class QAction;
class QMenuBar;

// The entries of the shared menu bar (MenuBar1) as a window that shows it offers them: each found by
// name in that window's own menu bar, nullptr when it is not there.
class MenuBarItems {
  public:
    virtual ~MenuBarItems() = default;

    QAction* EditMenu() const;
    QAction* Preferences() const;
    QAction* FileQuit() const;
    QAction* About() const;
    QAction* EditSelectAll() const;
    QAction* UntitledMenu0() const;
    QAction* EditClear() const;
    QAction* EditPaste() const;
    QAction* EditCopy() const;
    QAction* EditCut() const;
    QAction* UntitledMenu1() const;
    QAction* EditUndo() const;

  protected:
    // The window's menu bar.
    virtual QMenuBar* shownMenuBar() const = 0;

  private:
    QAction* item(const char* name) const;
};
