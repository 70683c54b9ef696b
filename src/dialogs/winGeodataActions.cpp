// What the geodata dialog's buttons and its map viewer do.

#include "app/App.h"
#include "dialogs/DialogWindow.h"
#include "dialogs/MapPage.h"
#include "dialogs/PickedPosition.h"
#include "dialogs/PrefsChoices.h"
#include "dialogs/winGeodata.h"
#include "platform/HtmlViewer.h"
#include "platform/Http.h"
#include "platform/ModalSeam.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The position on the page, or nothing after telling the user that there is none to take.
std::optional<PickedPosition> readPosition(platform::HtmlViewer* viewer) {
    // The expression zzadr is evaluated in the loaded page. Its text is not used directly:
    // readPickedPosition either turns it into a position or yields nothing, and nothing leads to
    // the notice.
    const QString value = viewer->EvaluateJavaScript(QStringLiteral("zzadr"), winGeodata::kReadTimeoutMs);
    std::optional<PickedPosition> picked = readPickedPosition(value);
    if (!picked)
        AppInstance()->showMessage(App::ltErrorGeo(), MessageKind::Notice);
    return picked;
}

} // namespace

// Builds the start query from the main window's two geotag fields and the stored default
// coordinates, so the map page gets its starting point through its address.
void winGeodata::map_Opening(platform::HtmlViewer* viewer) {
    const DialogWindow& window = RegisteredDialogWindow::get();
    const QString query =
        mappage::startQuery(window.geotagLatitude(), window.geotagLongitude(), AppInstance()->setCoords);
    viewer->LoadURL(mappage::pageAddress(platform::siteBase(), mappage::mapFolder(), query));
}

void winGeodata::map_Error(platform::HtmlViewer*, const QString& message) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Kestrola"), message, QMessageBox::Ok, this);
    // QMessageBox would otherwise detect markup by itself; the viewer's message is to appear
    // character for character.
    box.setTextFormat(Qt::PlainText);
    platform::ModalSeam::execModal(&box);
}

void winGeodata::BtnGet3_Pressed(QPushButton*) {
    const std::optional<PickedPosition> picked = readPosition(map);
    if (!picked)
        return;
    // Taken before Close() so that the last call needs the main window alone and nothing of the
    // closed dialog.
    DialogWindow& window = RegisteredDialogWindow::get();
    window.takeGeotag(*picked);
    Close();
    window.clearGeotagPreset();
}

void winGeodata::BtnSetPref3_Pressed(QPushButton* button) {
    const std::optional<PickedPosition> picked = readPosition(map);
    if (!picked)
        return;
    App* app = AppInstance();
    const QStringList before = app->setCoords;
    // Index 0 is the latitude and 1 the longitude, the order in which the preferences dialog reads
    // and writes them too.
    storeDefaultCoordinate(app->setCoords, 0, picked->latitude);
    storeDefaultCoordinate(app->setCoords, 1, picked->longitude);
    try {
        app->Preferences(PreferencesAction::Save);
    } catch (...) {
        app->setCoords =
            before; // not stored: the defaults stay as they were, and the button can be pressed again
        throw;
    }
    // Reached only after a successful save.
    button->setEnabled(false);
}

void winGeodata::BtnCancel3_Pressed(QPushButton*) {
    Close();
}
