/*
 * Describes the four kinds of preset as PresetKind values, each tying a list in the application
 * object to a menu, a selection number and the fields it covers. Three functions in each do the
 * work on the window: one tests whether enough is filled in, one collects the values, one writes a
 * chosen entry back. The first collected value comes back as field 2 of the entry, the next as
 * field 3, so the collecting and writing functions must keep the same order.
 */
#include "mainwindow/PresetKinds.h"

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "platform/PresetEntry.h"
#include "presets/PresetMenuGuard.h"
#include "texts/CopyrightSymbols.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace presets {

namespace {

// Geotag presets follow the default latitude and longitude in their list.
constexpr qsizetype FirstGeotagPreset = 2;

// Blanks alone count as empty, but the values themselves are collected untrimmed.
bool hasText(const QString& text) {
    return !text.trimmed().isEmpty();
}

} // namespace

// Collecting and writing back both walk this list, so its order is the layout of a camera preset.
// Moving a box here would put the values of presets already stored into the wrong boxes.
QList<ComboBox*> cameraFields(const Window1& w) {
    return {w.CameraMake,   w.CameraModel,  w.EditExtraInfo,    w.LensMake,        w.LensModel,
            w.LensFocalMin, w.LensFocalMax, w.LensApertureFMin, w.LensApertureFMax};
}

// Either field is enough for a preset, so the other value may be empty.
PresetKind artistPresets(Window1& w) {
    return {w,
            AppInstance()->setArtist,
            0,
            w.PopupMenuArtist,
            w.popSelectedArtist,
            App::ltPresetArtist(),
            PresetKind::Removal::ByName,
            [&w] { return hasText(w.EditArtist->currentText()) || hasText(w.EditCopyright->currentText()); },
            [&w] {
                // The field shows the copyright as it is stored.
                w.EditCopyright->setEditText(texts::writeOutCopyrightSymbols(w.EditCopyright->currentText()));
                return QStringList{w.EditArtist->currentText(), w.EditCopyright->currentText()};
            },
            [&w](const QString& entry) {
                w.EditArtist->setEditText(field(entry, 2));
                w.EditCopyright->setEditText(field(entry, 3));
            }};
}

// Keywords are converted only when collected; a chosen preset replaces the whole text of the box
// with field 2 as it stands.
PresetKind keywordPresets(Window1& w) {
    return {w,
            AppInstance()->setKeywords,
            0,
            w.PopupMenuKeywords,
            w.popSelectedKeywords,
            App::ltPresetKeywords(),
            PresetKind::Removal::ByName,
            [&w] { return hasText(w.EditKeyword->toPlainText()); },
            [] {
                // Read anew after the dialog, from the one main window.
                return QStringList{
                    AppInstance()->convertKeywords(Window1Instance()->EditKeyword->toPlainText())};
            },
            [&w](const QString& entry) { w.EditKeyword->setPlainText(field(entry, 2)); }};
}

PresetKind geotagPresets(Window1& w) {
    return {w,
            AppInstance()->setCoords,
            FirstGeotagPreset,
            w.PopupMenuGeotag,
            w.popSelectedGeotag,
            App::ltPresetGeotags(),
            PresetKind::Removal::ByName,
            [&w] { return hasText(w.GeoLatitude->text()) && hasText(w.GeoLongitude->text()); },
            [&w] {
                // Without the tick an empty address still takes the third place, so that the
                // elevation stays the fourth value and is found again in field 5.
                const QString address =
                    w.CheckBoxAddress->isChecked() ? w.EditComment->toPlainText() : QString();
                return QStringList{w.GeoLatitude->text(), w.GeoLongitude->text(), address,
                                   w.GeoElevation->text()};
            },
            [&w](const QString& entry) {
                w.GeoLatitude->setText(field(entry, 2));
                w.GeoLongitude->setText(field(entry, 3));
                w.GeoElevation->setText(field(entry, 5));
                // An empty address leaves the comment and the tick as they are, while the
                // elevation above is overwritten even by an empty value.
                if (const QString address = field(entry, 4); !address.isEmpty()) {
                    w.EditComment->setPlainText(address);
                    w.CheckBoxAddress->setChecked(true);
                }
            }};
}

PresetKind cameraPresets(Window1& w) {
    return {w,
            AppInstance()->setCamera,
            0,
            w.PopupMenuCamera,
            w.popSelectedCamera,
            App::ltPresetCamera(),
            PresetKind::Removal::ByIndex,
            [&w] { return hasText(w.CameraMake->currentText()); },
            [&w] {
                QStringList values;
                for (const ComboBox* box : cameraFields(w))
                    values << box->currentText();
                return values;
            },
            [&w](const QString& entry) {
                // The nine boxes take fields 2 to 10: CameraMake gets field 2, LensApertureFMax
                // field 10.
                int n = 2;
                for (ComboBox* box : cameraFields(w))
                    box->setEditText(field(entry, n++));
            }};
}

// The menus and fields are null until their pages are made, so this has to run after
// CreateControls.
void guardMenus(Window1& w) {
    guardMenu(w.PopupMenuArtist, {w.EditArtist, w.EditCopyright});
    guardMenu(w.PopupMenuKeywords, {w.EditKeyword});
    guardMenu(w.PopupMenuGeotag, {w.GeoLatitude, w.GeoLongitude, w.GeoElevation});
    // A list of ComboBox pointers does not convert to a list of QWidget pointers, so the boxes are
    // copied one by one.
    QList<QWidget*> cameraBoxes;
    for (ComboBox* box : cameraFields(w))
        cameraBoxes << box;
    guardMenu(w.PopupMenuCamera, cameraBoxes);
}

} // namespace presets
