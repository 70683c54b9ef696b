// Files dropped on the window and the list of files to process.

#include "app/App.h"
#include "mainwindow/FileListRules.h"
#include "mainwindow/Window1.h"
#include "platform/ListBox.h"
#include "texts/FileTypeRegistry.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

namespace {

// Nothing is dropped into a batch run. Nor into the opening: it waits for outside tools with the user's
// clicks and keys held back, and a drop, which the desktop hands over at once, would overtake them.
bool dropsRefused() {
    const App* app = AppInstance();
    return app && (app->isProcessing || app->isOpening);
}

} // namespace

QList<QUrl> Window1::acceptedDrops(const QMimeData* items) const {
    QList<QUrl> accepted;
    if (m_dropTypes.isEmpty() || !items || !items->hasUrls())
        return accepted;
    for (const QUrl& url : items->urls()) {
        const QString path = url.toLocalFile();
        if (url.isLocalFile() && QFileInfo(path).isFile() && FileTypeRegistry::AcceptsDrop(m_dropTypes, path))
            accepted.append(url);
    }
    return accepted;
}

// A drag of thousands of files is looked at on disk once, as it enters; moving it over the window
// only repeats that answer.
void Window1::dragEnterEvent(QDragEnterEvent* event) {
    m_dragTaken = !dropsRefused() && !acceptedDrops(event->mimeData()).isEmpty();
    dragMoveEvent(event);
}

void Window1::dragMoveEvent(QDragMoveEvent* event) {
    if (m_dragTaken && !dropsRefused())
        event->acceptProposedAction();
    else
        event->ignore();
}

// Only the accepted files reach the drop handler.
void Window1::dropEvent(QDropEvent* event) {
    const QList<QUrl> accepted = acceptedDrops(event->mimeData());
    if (accepted.isEmpty()) {
        event->ignore();
        return;
    }
    QMimeData items;
    items.setUrls(accepted);
    Event_DropObject(&items, event->dropAction());
    event->acceptProposedAction();
}

void Window1::Event_DropObject(const QMimeData* items, Qt::DropAction) {
    if (dropsRefused())
        return;
    App* app = AppInstance();
    for (const QUrl& url : items->urls())
        if (url.isLocalFile())
            app->theFiles.append(QDir::toNativeSeparators(url.toLocalFile()));
    showFileList();
}

void Window1::showFileList() {
    App* app = AppInstance();
    FileList->clear();
    if (app->theFiles.isEmpty()) {
        ProcInfo->clear();
        FileList->addTopLevelItem(new QTreeWidgetItem(QStringList{App::ltDragFiles()}));
        FileList->setColumnWidths(QStringLiteral("100%"));
        return;
    }
    app->theFiles = filelist::sortedWithoutRepeats(app->theFiles);
    for (const QString& path : app->theFiles)
        FileList->addTopLevelItem(new QTreeWidgetItem(QStringList{path}));
    // A long path widens the column; a short list never narrows it again.
    if (const auto width = filelist::columnWidthFor(app->theFiles))
        FileList->setColumnWidths(QString::number(*width));
    ProcInfo->setText(App::ltNumFilRead() + QStringLiteral(" : ") + QString::number(app->theFiles.size()) +
                      QStringLiteral("."));
}
