// The window's own events and its methods.

#include "app/App.h"
#include "mainwindow/ListBox.h"
#include "mainwindow/Window1.h"

#include <QLabel>

void Window1::Event_Closing() {}

void Window1::Event_DropObject(const QMimeData*, Qt::DropAction) {}

void Window1::Event_Opening() {}

void Window1::buildPopAdrBook() {}

void Window1::buildPopSetArtist(const QString&) {}

void Window1::buildPopSetCamera(const QString&) {}

void Window1::buildPopSetGeotags(const QString&) {}

void Window1::buildPopSetKeywords(const QString&) {}

void Window1::checkDateTime() {}

QString Window1::getStringNumeric(const QString& text) {
    return text;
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

void Window1::showPreview(qint64) {}

QStringList Window1::updateComboBox(ComboBox*, QStringList& list, bool) {
    return list;
}
