#pragma once

#include <QMainWindow>

class QAction;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QTreeWidget;
class Toolbar1;

// The main window. For now it holds the file list, the status line and the toolbar.
class Window1 : public QMainWindow {
    Q_OBJECT
  public:
    Window1();

    QTreeWidget* FileList = nullptr;
    QLabel* ProcInfo = nullptr;
    Toolbar1* Toolbar11 = nullptr;
    QPlainTextEdit* EditKeyword = nullptr;
    QCheckBox* CheckBoxRemove = nullptr;

    void runOpening() {}
    void showFileList();
    void Toolbar11_Pressed(Toolbar1* toolbar, QAction* item);

  protected:
    void closeEvent(QCloseEvent* event) override;
};

// The one main window, made on first use.
Window1* Window1Instance();
