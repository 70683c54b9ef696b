// Handlers of the Keywords and Geotags page.

#include "mainwindow/Window1.h"

void Window1::CheckBoxRemove_ValueChanged(QCheckBox*) {}

void Window1::btnGeotag_Pressed(QPushButton*) {}

// One body for the latitude, the longitude and the elevation.
bool Window1::GeoLatitude_KeyDown(QLineEdit*, const QString&) {
    return false;
}

bool Window1::GeoLongitude_KeyDown(QLineEdit* field, const QString& key) {
    return GeoLatitude_KeyDown(field, key);
}

bool Window1::GeoElevation_KeyDown(QLineEdit* field, const QString& key) {
    return GeoLatitude_KeyDown(field, key);
}

// One body for Replace and Append.
bool Window1::RadioReplace_MouseDown(RadioButton*, qint64, qint64) {
    return false;
}

bool Window1::RadioAppend_MouseDown(RadioButton* button, qint64 x, qint64 y) {
    return RadioReplace_MouseDown(button, x, y);
}

void Window1::PopupMenuKeywords_SelectionChanged(PopupMenu*, const PopupRow&) {}

void Window1::EditKeyword_FocusLost(QPlainTextEdit*) {}

bool Window1::EditKeyword_KeyDown(QPlainTextEdit*, const QString&) {
    return false;
}

void Window1::PopupMenuGeotag_SelectionChanged(PopupMenu*, const PopupRow&) {}

void Window1::BtnTitleCase_Pressed(QPushButton*) {}

void Window1::BtnTitleCase1_Pressed(QPushButton*) {}

void Window1::PopupMenuAdrBook_SelectionChanged(PopupMenu*, const PopupRow&) {}
