// Handlers of the Dates and Times page.

#include "mainwindow/Window1.h"

#include <QLineEdit>

void Window1::EditYear_Opening(QLineEdit* field) {
    field->setMaxLength(4);
}

// One body for the month, day, hour, minute and second.
void Window1::EditSecond_Opening(QLineEdit* field) {
    field->setMaxLength(2);
}

void Window1::EditMonth_Opening(QLineEdit* field) {
    EditSecond_Opening(field);
}

void Window1::EditDay_Opening(QLineEdit* field) {
    EditSecond_Opening(field);
}

void Window1::EditHour_Opening(QLineEdit* field) {
    EditSecond_Opening(field);
}

void Window1::EditMinute_Opening(QLineEdit* field) {
    EditSecond_Opening(field);
}

// One body for the sub-second and the interval's hours, minutes, seconds and sub-seconds.
void Window1::EditSecond1_Opening(QLineEdit* field) {
    field->setMaxLength(3);
}

void Window1::EditMinute1_Opening(QLineEdit* field) {
    EditSecond1_Opening(field);
}

void Window1::EditHour1_Opening(QLineEdit* field) {
    EditSecond1_Opening(field);
}

void Window1::EditSubSecond_Opening(QLineEdit* field) {
    EditSecond1_Opening(field);
}

void Window1::EditSubSecond1_Opening(QLineEdit* field) {
    EditSecond1_Opening(field);
}

void Window1::EditDay1_Opening(QLineEdit* field) {
    field->setMaxLength(5);
}

// One body for the eight date fields that decide the interval's caption.
void Window1::EditSecond_TextChanged(QLineEdit*) {
    checkDateTime();
}

void Window1::EditMinute_TextChanged(QLineEdit* field) {
    EditSecond_TextChanged(field);
}

void Window1::EditHour_TextChanged(QLineEdit* field) {
    EditSecond_TextChanged(field);
}

void Window1::EditDay_TextChanged(QLineEdit* field) {
    EditSecond_TextChanged(field);
}

void Window1::EditMonth_TextChanged(QLineEdit* field) {
    EditSecond_TextChanged(field);
}

void Window1::EditYear_TextChanged(QLineEdit* field) {
    EditSecond_TextChanged(field);
}

void Window1::EditSubSecond_TextChanged(QLineEdit* field) {
    EditSecond_TextChanged(field);
}

void Window1::EditSubSecond1_TextChanged(QLineEdit* field) {
    EditSecond_TextChanged(field);
}

void Window1::CheckBoxPreserve_ValueChanged(QCheckBox*) {}

void Window1::CheckBoxModifyDateFile_ValueChanged(QCheckBox*) {}

void Window1::CheckBoxCreateDateFile_ValueChanged(QCheckBox*) {}

void Window1::PopupMenuDates_SelectionChanged(PopupMenu*, const PopupRow&) {}

void Window1::EditFilenamePattern_FocusLost(ComboBox*) {}

void Window1::EditFilenamePattern_KeyUp(ComboBox*, const QString&) {}

void Window1::EditEXIFdate_FocusLost(ComboBox*) {}

void Window1::EditEXIFdate_KeyUp(ComboBox*, const QString&) {}
