// Handlers of the General Info page.

#include "app/App.h"
#include "mainwindow/ControlChanges.h"
#include "mainwindow/PresetKinds.h"
#include "mainwindow/Window1.h"
#include "platform/KeyText.h"
#include "presets/PresetMenu.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using controlchanges::emptyAndDisable;

namespace {
// The renaming pattern that Rename starts with.
const QString DefaultRenamePattern = QStringLiteral("%d-%t-%x.%n");

void untickAndDisable(QCheckBox* box) {
    controlchanges::setTickAndEnabled(box, false, false);
}
} // namespace

// An Auto-fill box takes its field's text from each file's name, unless the files are renamed.
void Window1::CheckBoxAutoFill_ValueChanged(QCheckBox* box) {
    if (box->isChecked() && !CheckBoxRename->isChecked())
        emptyAndDisable(EditDocname);
    else
        EditDocname->setEnabled(true);
}

void Window1::CheckBoxAutoFill1_ValueChanged(QCheckBox* box) {
    if (box->isChecked() && !CheckBoxRename->isChecked())
        emptyAndDisable(EditCaption);
    else
        EditCaption->setEnabled(true);
}

// While Rename is ticked the document name holds the renaming pattern.
void Window1::CheckBoxRename_ValueChanged(QCheckBox* box) {
    if (box->isChecked()) {
        EditDocname->setEnabled(true);
        CheckBoxAutoFill->setChecked(true);
        if (EditDocname->currentText().isEmpty())
            EditDocname->setEditText(DefaultRenamePattern);
    } else {
        EditDocname->setEditText(QString());
        CheckBoxAutoFill->setChecked(false);
    }
}

void Window1::PopupMenuArtist_SelectionChanged(PopupMenu*, const PopupRow&) {
    presets::handleSelection(presets::artistPresets(*this));
}

// A removal of tags writes nothing of the page, so its fields are emptied and closed.
void Window1::PopupMenuRemove_SelectionChanged(PopupMenu* menu, const PopupRow& item) {
    if (item.index < 0 || menu->count() == 0)
        return;
    AppInstance()->removeData = static_cast<RemovalChoice>(item.index);
    if (item.index == 0) {
        for (QWidget* control : std::initializer_list<QWidget*>{
                 EditCaption, CheckBoxAutoFill1, EditDocname, CheckBoxRename, CheckBoxAutoFill,
                 PopupMenuArtist, EditArtist, EditCopyright, EditComment, CheckBoxCreateDate})
            control->setEnabled(true);
        return;
    }
    untickAndDisable(CheckBoxAutoFill1);
    emptyAndDisable(EditCaption);
    untickAndDisable(CheckBoxRename);
    untickAndDisable(CheckBoxAutoFill);
    emptyAndDisable(EditDocname);
    PopupMenuArtist->setCurrentIndex(-1);
    PopupMenuArtist->setEnabled(false);
    emptyAndDisable(EditArtist);
    emptyAndDisable(EditCopyright);
    EditComment->clear();
    EditComment->setEnabled(false);
    CheckBoxOverwrite->setChecked(true);
    CheckBoxCreateDate->setEnabled(true);
}

void Window1::EditDocname_FocusLost(ComboBox* box) {
    if (CheckBoxRename->isChecked())
        commitRecentValue(box);
}

void Window1::EditDocname_KeyUp(ComboBox* box, const QString& key) {
    if (CheckBoxRename->isChecked())
        commitOnEnter(box, key);
}

void Window1::EditArtist_FocusLost(ComboBox* box) {
    commitRecentValue(box);
}

void Window1::EditArtist_KeyUp(ComboBox* box, const QString& key) {
    commitOnEnter(box, key);
}

// One body for the artist and the copyright: typing there leaves the chosen preset.
bool Window1::EditArtist_KeyDown(ComboBox*, const QString& key) {
    if (key != QChar(keytext::Enter) && key != QChar(keytext::Return))
        PopupMenuArtist->setCurrentIndex(-1);
    return false;
}

void Window1::EditCopyright_FocusLost(ComboBox* box) {
    commitRecentValue(box);
}

void Window1::EditCopyright_KeyUp(ComboBox* box, const QString& key) {
    commitOnEnter(box, key);
}

bool Window1::EditCopyright_KeyDown(ComboBox* box, const QString& key) {
    return EditArtist_KeyDown(box, key);
}
