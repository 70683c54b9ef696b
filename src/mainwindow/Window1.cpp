#include "mainwindow/Window1.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Toolbar1.h"
#include "platform/SharedInstance.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

Window1* Window1Instance() {
    return platform::SharedInstance<Window1>::get();
}

Window1::Window1() {
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(QStringLiteral("Kestrola"));
    resize(765, 640);
    MenuBar1Instance()->attachTo(menuBar());

    Toolbar11 = new Toolbar1(this);
    Toolbar11->setObjectName(QStringLiteral("Toolbar11"));
    addToolBar(Toolbar11);
    connect(Toolbar11, &Toolbar1::Pressed, this,
            [this](QAction* item) { Toolbar11_Pressed(Toolbar11, item); });

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    FileList = new QTreeWidget(central);
    FileList->setObjectName(QStringLiteral("FileList"));
    FileList->setHeaderHidden(true);
    ProcInfo = new QLabel(central);
    ProcInfo->setObjectName(QStringLiteral("ProcInfo"));
    layout->addWidget(FileList);
    layout->addWidget(ProcInfo);
    EditKeyword = new QPlainTextEdit(central);
    EditKeyword->setObjectName(QStringLiteral("EditKeyword"));
    CheckBoxRemove = new QCheckBox(central);
    CheckBoxRemove->setObjectName(QStringLiteral("CheckBoxRemove"));
    layout->addWidget(EditKeyword);
    layout->addWidget(CheckBoxRemove);
    setCentralWidget(central);
}

void Window1::showFileList() {
    FileList->clear();
    auto* app = AppInstance();
    if (app->theFiles.isEmpty()) {
        ProcInfo->clear();
        FileList->addTopLevelItem(new QTreeWidgetItem(QStringList{App::ltDragFiles()}));
        return;
    }
    for (const QString& path : app->theFiles)
        FileList->addTopLevelItem(new QTreeWidgetItem(QStringList{path}));
    ProcInfo->setText(App::ltNumFilRead() + QStringLiteral(" : ") + QString::number(app->theFiles.size()) +
                      QStringLiteral("."));
}

void Window1::Toolbar11_Pressed(Toolbar1*, QAction* item) {
    const QString name = item->objectName().toLower();
    if (name == QStringLiteral("tbstartover")) {
        AppInstance()->initFields(QStringLiteral("A"));
    } else if (name == QStringLiteral("tbprocess")) {
        AppInstance()->Preferences(QStringLiteral("S"));
        AppInstance()->processBatch();
    }
}

void Window1::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        platform::markClosed(this);
}
