// Handlers of the Keywords and Geotags page.

#include "app/App.h"
#include "dialogs/winGeodata.h"
#include "mainwindow/KeywordCase.h"
#include "mainwindow/PresetKinds.h"
#include "mainwindow/Window1.h"
#include "platform/RadioButton.h"
#include "presets/PresetMenu.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
// Rows of the contacts menu before the first contact: the prompt and a separator.
constexpr int FirstContactRow = 2;
} // namespace

// Removing all keywords leaves nothing to type or to choose between.
void Window1::CheckBoxRemove_ValueChanged(QCheckBox* box) {
    if (box->isChecked()) {
        EditKeyword->setPlainText(QString());
        EditKeyword->setEnabled(false);
        for (RadioButton* button : {RadioAppend, RadioReplace}) {
            button->setChecked(false);
            button->setEnabled(false);
        }
        return;
    }
    EditKeyword->setEnabled(true);
    RadioAppend->setEnabled(true);
    RadioReplace->setEnabled(true);
}

void Window1::btnGeotag_Pressed(QPushButton*) {
    winGeodataInstance()->ShowModal();
}

// One body for the latitude, the longitude and the elevation: typing there leaves the chosen preset.
bool Window1::GeoLatitude_KeyDown(QLineEdit*, const QString&) {
    PopupMenuGeotag->setCurrentIndex(-1);
    return false;
}

bool Window1::GeoLongitude_KeyDown(QLineEdit* field, const QString& key) {
    return GeoLatitude_KeyDown(field, key);
}

bool Window1::GeoElevation_KeyDown(QLineEdit* field, const QString& key) {
    return GeoLatitude_KeyDown(field, key);
}

// One body for Replace and Append: choosing either means keywords are written, not removed.
bool Window1::RadioReplace_MouseDown(RadioButton*, qint64, qint64) {
    CheckBoxRemove->setChecked(false);
    return false;
}

bool Window1::RadioAppend_MouseDown(RadioButton* button, qint64 x, qint64 y) {
    return RadioReplace_MouseDown(button, x, y);
}

void Window1::PopupMenuKeywords_SelectionChanged(PopupMenu*, const PopupRow&) {
    presets::handleSelection(presets::keywordPresets(*this));
}

void Window1::EditKeyword_FocusLost(QPlainTextEdit*) {
    AppInstance()->arrangeKeywords();
}

bool Window1::EditKeyword_KeyDown(QPlainTextEdit*, const QString&) {
    PopupMenuKeywords->setCurrentIndex(-1);
    return false;
}

void Window1::PopupMenuGeotag_SelectionChanged(PopupMenu*, const PopupRow&) {
    presets::handleSelection(presets::geotagPresets(*this));
}

void Window1::BtnTitleCase_Pressed(QPushButton*) {
    AppInstance()->arrangeKeywords();
    EditKeyword->setPlainText(keywordcase::titleCase(EditKeyword->toPlainText()));
}

void Window1::BtnTitleCase1_Pressed(QPushButton*) {
    AppInstance()->arrangeKeywords();
    EditKeyword->setPlainText(keywordcase::lowerCase(EditKeyword->toPlainText()));
}

// Choosing a contact's address replaces the position.
void Window1::PopupMenuAdrBook_SelectionChanged(PopupMenu*, const PopupRow& item) {
    if (item.index < FirstContactRow)
        return;
    CheckBoxAddress->setChecked(true);
    PopupMenuGeotag->setCurrentIndex(-1);
    for (QLineEdit* coordinate : {GeoLatitude, GeoLongitude, GeoElevation})
        coordinate->clear();
}
