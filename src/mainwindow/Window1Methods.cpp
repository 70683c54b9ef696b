// The window's methods that several pages share: preset and contacts menus, and the combo boxes that
// remember their values.

#include "app/App.h"
#include "mainwindow/LensNumbers.h"
#include "mainwindow/PresetKinds.h"
#include "mainwindow/RecentFieldControls.h"
#include "mainwindow/RecentValues.h"
#include "mainwindow/Window1.h"
#include "platform/KeyText.h"
#include "presets/PresetMenu.h"

#include <QLineEdit>

void Window1::buildPopSetArtist(const QString& name) {
    presets::buildMenu(presets::artistPresets(*this), name);
}

void Window1::buildPopSetCamera(const QString& name) {
    presets::buildMenu(presets::cameraPresets(*this), name);
}

void Window1::buildPopSetGeotags(const QString& name) {
    presets::buildMenu(presets::geotagPresets(*this), name);
}

void Window1::buildPopSetKeywords(const QString& name) {
    presets::buildMenu(presets::keywordPresets(*this), name);
}

// Linux has no contacts store, so the menu says there is no access and stays closed.
void Window1::buildPopAdrBook() {
    PopupMenuAdrBook->clear();
    PopupMenuAdrBook->addItem(App::ltErrNoAccess1());
    PopupMenuAdrBook->setEnabled(false);
    AppInstance()->alwAdrbook = false;
    PopupMenuAdrBook->setCurrentIndex(0);
}

QString Window1::getStringNumeric(const QString& text) {
    return lensnumber::clean(text);
}

QStringList Window1::updateComboBox(ComboBox* box, QStringList& list, bool caseSensitive) {
    const int position = recentvalues::commit(list, box->currentText(),
                                              caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    box->clear();
    box->addItems(list);
    // Choosing the row shows the entry as it was first committed; without a row the text stays.
    if (position >= 0)
        box->setCurrentIndex(position);
    return list;
}

void Window1::commitRecentValue(ComboBox* box) {
    const recentfields::RecentField* field = recentfields::fieldShownBy(*this, box);
    if (field)
        updateComboBox(box, AppInstance()->*field->list, field->comparison == Qt::CaseSensitive);
}

void Window1::commitOnEnter(ComboBox* box, const QString& key) {
    if (key == QChar(keytext::Enter) || key == QChar(keytext::Return))
        commitRecentValue(box);
}

void Window1::cleanLensNumber(ComboBox* box) {
    box->setEditText(getStringNumeric(box->currentText()));
}

void Window1::fillApertureWhenEmpty(ComboBox* focal, ComboBox* aperture) {
    if (aperture->currentText().isEmpty() && !focal->currentText().isEmpty())
        aperture->setEditText(QStringLiteral("0.0"));
}
