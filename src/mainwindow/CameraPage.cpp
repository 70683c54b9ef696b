/*
 * Builds the controls of the tab page at index 3 and connects them to the window's handlers. One
 * ControlMaker makes each control from a name, a rectangle and a position number, and the pointers
 * are kept in window members that the handlers use later. Key, focus and selection events then run
 * from the bindings made here to those handlers. The tab order is chained once at the end, from
 * the position numbers and not from the order of creation.
 */
#include "mainwindow/DesignColours.h"
#include "mainwindow/Window1Bindings.h"
#include "platform/ControlMaker.h"
#include "presets/PresetPopupMenu.h"
#include "texts/AppTexts.h"

#include <QLabel>

// The camera presets and the nine camera and lens fields.
void Window1::createCameraPage() {
    // The page widget and its geometry must be taken with the same index, or the rectangles below
    // would be laid out for another page.
    ControlMaker make(TabPanel1->widget(3), pageGeometry(3));

    // Rectangles are left, top, width and height. This label ends at 40 + 172 = 212, six pixels
    // before the fields that start at 218. Its position 2 comes just before CameraMake at 3, and
    // the other labels precede their fields in the same way.
    StaticText21 = make.label("StaticText21", AppTexts::ltTab3CameraMake(), {40, 357, 172, 20}, 2);
    StaticText22 = make.label("StaticText22", AppTexts::ltTab3CameraModel(), {40, 386, 172, 20}, 4);
    StaticText23 = make.label("StaticText23", AppTexts::ltTab3CameraExtra(), {40, 425, 172, 20}, 6);
    Label3 = make.label("Label3", AppTexts::ltTab3LensMake(), {40, 463, 172, 20}, 8);
    Label4 = make.label("Label4", AppTexts::ltTab3LensModel(), {40, 491, 172, 20}, 10);
    Label5 = make.label("Label5", AppTexts::ltTab3LensMinF(), {40, 519, 172, 20}, 12);
    Label6 = make.label("Label6", AppTexts::ltTab3LensMaxF(), {40, 547, 172, 20}, 16);
    Label7 = make.label("Label7", AppTexts::ltTab3LensMaxA1(), {325, 519, 215, 20}, 14);
    Label8 = make.label("Label8", AppTexts::ltTab3LensMaxA2(), {325, 547, 215, 20}, 18);
    // The key handlers of all nine fields below reach through this pointer to drop the preset, so
    // it must be set before any of them can run.
    PopupMenuCamera = make.popupMenu<PresetPopupMenu>("PopupMenuCamera", {218, 328, 421, 22}, 1);
    bindSelectionChanged(PopupMenuCamera, KST_HANDLER(PopupMenuCamera_SelectionChanged));
    // Position 0 puts this label ahead of its menu at 1, although it is made after it.
    Label11 = make.label("Label11", AppTexts::ltTab3CameraPreset(), {40, 328, 172, 20}, 0,
                         designcolours::presetLabel());

    CameraMake = make.comboBox("CameraMake", {218, 355, 421, 22}, 3);
    // The key-down binding is what ties a field to the preset menu. A new field that belongs to
    // the preset needs one too, or typing there would leave the old preset showing.
    bindKeyDown(CameraMake, KST_HANDLER(CameraMake_KeyDown));
    bindFocusLost(CameraMake, KST_HANDLER(CameraMake_FocusLost));
    bindKeyUp(CameraMake, KST_HANDLER(CameraMake_KeyUp));
    CameraModel = make.comboBox("CameraModel", {218, 384, 421, 22}, 5);
    bindKeyDown(CameraModel, KST_HANDLER(CameraModel_KeyDown));
    bindFocusLost(CameraModel, KST_HANDLER(CameraModel_FocusLost));
    bindKeyUp(CameraModel, KST_HANDLER(CameraModel_KeyUp));
    EditExtraInfo = make.comboBox("EditExtraInfo", {218, 422, 421, 22}, 7);
    bindKeyDown(EditExtraInfo, KST_HANDLER(EditExtraInfo_KeyDown));
    bindFocusLost(EditExtraInfo, KST_HANDLER(EditExtraInfo_FocusLost));
    bindKeyUp(EditExtraInfo, KST_HANDLER(EditExtraInfo_KeyUp));
    LensMake = make.comboBox("LensMake", {218, 461, 421, 22}, 9);
    bindKeyDown(LensMake, KST_HANDLER(LensMake_KeyDown));
    bindFocusLost(LensMake, KST_HANDLER(LensMake_FocusLost));
    bindKeyUp(LensMake, KST_HANDLER(LensMake_KeyUp));
    LensModel = make.comboBox("LensModel", {218, 489, 421, 22}, 11);
    bindKeyDown(LensModel, KST_HANDLER(LensModel_KeyDown));
    bindFocusLost(LensModel, KST_HANDLER(LensModel_FocusLost));
    bindKeyUp(LensModel, KST_HANDLER(LensModel_KeyUp));
    // The number fields share their rows with the apertures, and the positions run across each
    // row: 12 and 13 for the shortest focal length, 14 and 15 for its aperture, then 16 to 19
    // below.
    LensFocalMin = make.comboBox("LensFocalMin", {218, 517, 90, 22}, 13);
    bindKeyDown(LensFocalMin, KST_HANDLER(LensFocalMin_KeyDown));
    bindKeyUp(LensFocalMin, KST_HANDLER(LensFocalMin_KeyUp));
    // Leaving this field may fill LensApertureFMin, which is made further down, so both must exist
    // before the handler first runs.
    bindFocusLost(LensFocalMin, KST_HANDLER(LensFocalMin_FocusLost));
    LensFocalMax = make.comboBox("LensFocalMax", {218, 545, 90, 22}, 17);
    bindKeyDown(LensFocalMax, KST_HANDLER(LensFocalMax_KeyDown));
    bindKeyUp(LensFocalMax, KST_HANDLER(LensFocalMax_KeyUp));
    bindFocusLost(LensFocalMax, KST_HANDLER(LensFocalMax_FocusLost));
    // The right edge is 549 + 90 = 639, the same as that of the wide fields, 218 + 421.
    LensApertureFMin = make.comboBox("LensApertureFMin", {549, 517, 90, 22}, 15);
    bindKeyDown(LensApertureFMin, KST_HANDLER(LensApertureFMin_KeyDown));
    bindKeyUp(LensApertureFMin, KST_HANDLER(LensApertureFMin_KeyUp));
    bindFocusLost(LensApertureFMin, KST_HANDLER(LensApertureFMin_FocusLost));
    LensApertureFMax = make.comboBox("LensApertureFMax", {549, 545, 90, 22}, 19);
    bindKeyDown(LensApertureFMax, KST_HANDLER(LensApertureFMax_KeyDown));
    bindKeyUp(LensApertureFMax, KST_HANDLER(LensApertureFMax_KeyUp));
    bindFocusLost(LensApertureFMax, KST_HANDLER(LensApertureFMax_FocusLost));

    // Stays last, when all twenty controls, positions 0 to 19, have been made.
    make.chainTabOrder();
}
