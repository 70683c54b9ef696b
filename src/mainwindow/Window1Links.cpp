// The window as the preset menus, the preview and the dialogs reach it: each of those folders owns
// the interface it needs, and the window implements them (registered in registerWindows).

#include "mainwindow/Window1.h"

#include "dialogs/PickedPosition.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

QString& Window1::presetName() {
    return newSetName;
}

QRect Window1::anchorGeometry() const {
    return geometry();
}

QString Window1::geotagLatitude() const {
    return GeoLatitude->text();
}

QString Window1::geotagLongitude() const {
    return GeoLongitude->text();
}

void Window1::takeGeotag(const PickedPosition& position) {
    GeoLatitude->setText(position.latitude);
    GeoLongitude->setText(position.longitude);
    if (position.elevation)
        GeoElevation->setText(*position.elevation);
    if (CheckBoxAddress->isChecked() && position.address)
        EditComment->setPlainText(*position.address);
}

void Window1::clearGeotagPreset() {
    PopupMenuGeotag->setCurrentIndex(-1);
}

ListBox* Window1::ownTagsList() {
    return EditOwnTags;
}
