// Handlers of the Camera page.

#include "app/App.h"
#include "mainwindow/LensNumbers.h"
#include "mainwindow/PresetKinds.h"
#include "mainwindow/Window1.h"
#include "platform/KeyText.h"
#include "presets/PresetMenu.h"

#include <QLineEdit>

namespace {

// QLineEdit reports a selection start of -1 when nothing is selected, so that case returns a
// default Selection and the -1 never reaches filterKey.
lensnumber::Selection selectionOf(const QLineEdit* field) {
    if (!field->hasSelectedText())
        return {};
    return {field->selectionStart(), field->selectionLength()};
}

} // namespace

// Both arguments are ignored: the preset code is given the whole window and works from that.
void Window1::PopupMenuCamera_SelectionChanged(PopupMenu*, const PopupRow&) {
    presets::handleSelection(presets::cameraPresets(*this));
}

// One body for the five camera and lens name fields: typing there leaves the chosen preset.
bool Window1::CameraMake_KeyDown(ComboBox*, const QString& key) {
    // Index -1 leaves no preset chosen. Typing "N" in the make field therefore drops the preset,
    // while Enter and Return, which add no text to the name, keep it.
    if (key != QChar(keytext::Enter) && key != QChar(keytext::Return))
        PopupMenuCamera->setCurrentIndex(-1);
    // False lets the key through to the field; the lens number fields return their swallow verdict
    // in the same place.
    return false;
}

bool Window1::CameraModel_KeyDown(ComboBox* box, const QString& key) {
    return CameraMake_KeyDown(box, key);
}

bool Window1::EditExtraInfo_KeyDown(ComboBox* box, const QString& key) {
    return CameraMake_KeyDown(box, key);
}

bool Window1::LensMake_KeyDown(ComboBox* box, const QString& key) {
    return CameraMake_KeyDown(box, key);
}

bool Window1::LensModel_KeyDown(ComboBox* box, const QString& key) {
    return CameraMake_KeyDown(box, key);
}

// One body for the four lens number fields: only a short decimal number goes in, at the end or in
// place of the selected characters.
bool Window1::LensFocalMin_KeyDown(ComboBox* box, const QString& key) {
    QLineEdit* field = box->lineEdit();
    // The verdict is worked out from the text before the key takes effect, together with the
    // selection that the key would replace.
    const lensnumber::KeyVerdict verdict = lensnumber::filterKey(field->text(), key, selectionOf(field));
    // setText moves the cursor to the end and clears the selection, so it runs only when the text
    // really differs, and the selection is put back afterwards.
    if (field->text() != verdict.text) {
        field->setText(verdict.text);
        if (verdict.selection.length > 0)
            field->setSelection(verdict.selection.start, verdict.selection.length);
    }
    // This has to follow setText, which would move the cursor again. It is limited to keys that
    // pass through and keep the preset, because setCursorPosition also clears a selection.
    if (!verdict.swallow && !verdict.deselectPreset)
        field->setCursorPosition(verdict.selection.start);
    if (verdict.deselectPreset)
        PopupMenuCamera->setCurrentIndex(-1);
    // True stops the key here, so the field does not insert it as well.
    return verdict.swallow;
}

// The box that got the key is passed on, so the shared body edits this field and not LensFocalMin.
bool Window1::LensFocalMax_KeyDown(ComboBox* box, const QString& key) {
    return LensFocalMin_KeyDown(box, key);
}

bool Window1::LensApertureFMin_KeyDown(ComboBox* box, const QString& key) {
    return LensFocalMin_KeyDown(box, key);
}

bool Window1::LensApertureFMax_KeyDown(ComboBox* box, const QString& key) {
    return LensFocalMin_KeyDown(box, key);
}

// The five name fields commit in two ways, here when focus leaves and in their KeyUp handlers
// through commitOnEnter. They need no cleaning step, unlike the lens numbers.
void Window1::CameraMake_FocusLost(ComboBox* box) {
    commitRecentValue(box);
}

void Window1::CameraMake_KeyUp(ComboBox* box, const QString& key) {
    commitOnEnter(box, key);
}

void Window1::CameraModel_FocusLost(ComboBox* box) {
    commitRecentValue(box);
}

void Window1::CameraModel_KeyUp(ComboBox* box, const QString& key) {
    commitOnEnter(box, key);
}

void Window1::EditExtraInfo_FocusLost(ComboBox* box) {
    commitRecentValue(box);
}

void Window1::EditExtraInfo_KeyUp(ComboBox* box, const QString& key) {
    commitOnEnter(box, key);
}

void Window1::LensMake_FocusLost(ComboBox* box) {
    commitRecentValue(box);
}

void Window1::LensMake_KeyUp(ComboBox* box, const QString& key) {
    commitOnEnter(box, key);
}

void Window1::LensModel_FocusLost(ComboBox* box) {
    commitRecentValue(box);
}

void Window1::LensModel_KeyUp(ComboBox* box, const QString& key) {
    commitOnEnter(box, key);
}

// A focal length without an aperture gets the aperture "0.0", which the aperture's own list only
// takes when that field itself is left.
void Window1::LensFocalMin_KeyUp(ComboBox* box, const QString& key) {
    commitOnEnter(box, key);
}

// The number is cleaned first, so that the recent values get the cleaned text. The aperture is
// filled last, from the focal length as it then stands.
void Window1::LensFocalMin_FocusLost(ComboBox* box) {
    cleanLensNumber(box);
    commitRecentValue(box);
    fillApertureWhenEmpty(box, LensApertureFMin);
}

void Window1::LensFocalMax_KeyUp(ComboBox* box, const QString& key) {
    commitOnEnter(box, key);
}

void Window1::LensFocalMax_FocusLost(ComboBox* box) {
    cleanLensNumber(box);
    commitRecentValue(box);
    fillApertureWhenEmpty(box, LensApertureFMax);
}

void Window1::LensApertureFMin_KeyUp(ComboBox* box, const QString& key) {
    commitOnEnter(box, key);
}

// The order differs from the focal length fields: the filling comes before the commit, because
// here the filled box is the one being committed. With a focal length of "24" and an empty
// aperture, "0.0" is in the field when its value is taken.
void Window1::LensApertureFMin_FocusLost(ComboBox* box) {
    cleanLensNumber(box);
    fillApertureWhenEmpty(LensFocalMin, box);
    commitRecentValue(box);
}

void Window1::LensApertureFMax_KeyUp(ComboBox* box, const QString& key) {
    commitOnEnter(box, key);
}

// Same order as for LensApertureFMin, but paired with LensFocalMax. The focal length box is always
// the first argument and the aperture the second.
void Window1::LensApertureFMax_FocusLost(ComboBox* box) {
    cleanLensNumber(box);
    fillApertureWhenEmpty(LensFocalMax, box);
    commitRecentValue(box);
}
