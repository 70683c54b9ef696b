#pragma once

#include <QToolBar>

class QAction;

// The main window's command strip: Process, Start over and a third item without an action.
// Pressing any of them raises Pressed with that item; the window tells them apart by name.
class Toolbar1 : public QToolBar {
    Q_OBJECT
  public:
    explicit Toolbar1(QWidget* parent = nullptr);

    QAction* tbProcess = nullptr;
    QAction* tbStartOver = nullptr;
    QAction* ToolItem2 = nullptr;

  signals:
    void Pressed(QAction* item);

  private:
    QAction* addButton(const QString& name, const QString& caption, const QIcon& icon);
};
