// The main window as the batch run's view: the form comes from its controls, the run shows itself in
// the file list and the status line.
#include "app/App.h"
#include "mainwindow/FormFromWindow.h"
#include "mainwindow/Window1.h"
#include "platform/ListBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

namespace {

// From this row on the list scrolls along, so the row being written stays in view.
constexpr int kScrollThreshold = 10;

} // namespace

BatchForm Window1::readBatchForm() const {
    return batch::formFromWindow(*this, *AppInstance());
}

void Window1::readPerFileBoxes(BatchForm& form) const {
    batch::readPerFileBoxes(form, *this);
}

void Window1::readSetToRow(BatchForm& form) const {
    batch::readSetToRow(form, *this);
}

void Window1::readPassBoxes(BatchForm& form) const {
    batch::readPassBoxes(form, *this);
}

QString Window1::renamePattern() const {
    return EditDocname->currentText();
}

bool Window1::preservesModificationDate() const {
    return CheckBoxPreserve->isChecked();
}

void Window1::showTidiedDateFields(const BatchForm& form) {
    batch::showTidiedDateFields(*this, form);
}

void Window1::prepareFileList() {
    FileList->setFocus();
    if (FileList->verticalScrollBar()->value() > 0)
        FileList->scrollToTop();
    FileList->viewport()->update();
}

void Window1::showEntryInList(qsizetype index) {
    if (QTreeWidgetItem* row = FileList->topLevelItem(int(index)))
        FileList->setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect);
    if (index > kScrollThreshold)
        if (QTreeWidgetItem* top = FileList->topLevelItem(int(index - kScrollThreshold)))
            FileList->scrollToItem(top, QAbstractItemView::PositionAtTop);
    FileList->viewport()->update();
}

void Window1::showRunReport(const QString& text) {
    ProcInfo->setText(text);
}

void Window1::refreshAfterRun() {
    update();
}
