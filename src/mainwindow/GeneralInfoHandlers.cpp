// Handlers of the General Info page.

#include "mainwindow/Window1.h"

void Window1::CheckBoxAutoFill_ValueChanged(QCheckBox*) {}

void Window1::CheckBoxAutoFill1_ValueChanged(QCheckBox*) {}

void Window1::CheckBoxRename_ValueChanged(QCheckBox*) {}

void Window1::PopupMenuArtist_SelectionChanged(PopupMenu*, const PopupRow&) {}

void Window1::PopupMenuRemove_SelectionChanged(PopupMenu*, const PopupRow&) {}

void Window1::EditDocname_FocusLost(ComboBox*) {}

void Window1::EditDocname_KeyUp(ComboBox*, const QString&) {}

void Window1::EditArtist_FocusLost(ComboBox*) {}

void Window1::EditArtist_KeyUp(ComboBox*, const QString&) {}

// One body for the artist and the copyright.
bool Window1::EditArtist_KeyDown(ComboBox*, const QString&) {
    return false;
}

void Window1::EditCopyright_FocusLost(ComboBox*) {}

void Window1::EditCopyright_KeyUp(ComboBox*, const QString&) {}

bool Window1::EditCopyright_KeyDown(ComboBox* box, const QString& key) {
    return EditArtist_KeyDown(box, key);
}
