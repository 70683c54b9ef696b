#include "app/App.h"
#include "mainwindow/DesignColours.h"
#include "mainwindow/Window1Bindings.h"
#include "platform/ControlMaker.h"
#include "presets/PresetPopupMenu.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

// Caption, document name, artist and copyright with their presets, comment, overwrite and removal.
void Window1::createGeneralInfoPage() {
    ControlMaker make(TabPanel1->widget(0), pageGeometry(0));

    CheckBoxAutoFill = make.checkBox("CheckBoxAutoFill", App::ltTab0AutoFill(), {583, 356, 140, 22}, 6);
    bindValueChanged(CheckBoxAutoFill, KST_HANDLER(CheckBoxAutoFill_ValueChanged));
    StaticText24 = make.label("StaticText24", App::ltTab0DocName(), {40, 357, 172, 20}, 3);
    EditCaption = make.textField("EditCaption", {218, 329, 359, 22}, 1);
    StaticText18 = make.label("StaticText18", App::ltTab0CapDesc(), {40, 329, 172, 20}, 0);
    PopupMenuArtist = make.popupMenu<PresetPopupMenu>("PopupMenuArtist", {218, 399, 401, 20}, 8);
    bindSelectionChanged(PopupMenuArtist, KST_HANDLER(PopupMenuArtist_SelectionChanged));
    StaticText2 = make.label("StaticText2", App::ltTab0Copyright(), {40, 454, 172, 20}, 11);
    StaticText1 = make.label("StaticText1", App::ltTab0Artist(), {40, 427, 172, 20}, 9);
    CheckBoxOverwrite = make.checkBox("CheckBoxOverwrite", App::ltTab0Overwrite(), {218, 556, 240, 20}, 15);
    CheckBoxRename = make.checkBox("CheckBoxRename", App::ltTab0Rename(), {471, 356, 106, 22}, 5);
    bindValueChanged(CheckBoxRename, KST_HANDLER(CheckBoxRename_ValueChanged));
    CheckBoxAutoFill1 = make.checkBox("CheckBoxAutoFill1", App::ltTab0AutoFill(), {583, 329, 140, 22}, 2);
    bindValueChanged(CheckBoxAutoFill1, KST_HANDLER(CheckBoxAutoFill1_ValueChanged));
    StaticText25 = make.label("StaticText25", App::ltTab0Comment(), {40, 496, 172, 20}, 13);
    EditComment = make.textArea("EditComment", {218, 496, 401, 48}, 14);
    Label12 =
        make.label("Label12", App::ltTab0ArtistPreset(), {40, 397, 172, 20}, 7, designcolours::presetLabel());
    PopupMenuRemove = make.popupMenu("PopupMenuRemove", {218, 588, 401, 21}, 17);
    bindSelectionChanged(PopupMenuRemove, KST_HANDLER(PopupMenuRemove_SelectionChanged));
    Label13 = make.label("Label13", App::ltTab0Remove(), {40, 586, 172, 20}, 16);
    EditDocname = make.comboBox("EditDocname", {218, 355, 240, 22}, 4);
    bindFocusLost(EditDocname, KST_HANDLER(EditDocname_FocusLost));
    bindKeyUp(EditDocname, KST_HANDLER(EditDocname_KeyUp));
    EditArtist = make.comboBox("EditArtist", {218, 425, 401, 22}, 10);
    bindFocusLost(EditArtist, KST_HANDLER(EditArtist_FocusLost));
    bindKeyUp(EditArtist, KST_HANDLER(EditArtist_KeyUp));
    bindKeyDown(EditArtist, KST_HANDLER(EditArtist_KeyDown));
    EditCopyright = make.comboBox("EditCopyright", {218, 454, 401, 22}, 12);
    bindFocusLost(EditCopyright, KST_HANDLER(EditCopyright_FocusLost));
    bindKeyUp(EditCopyright, KST_HANDLER(EditCopyright_KeyUp));
    bindKeyDown(EditCopyright, KST_HANDLER(EditCopyright_KeyDown));

    make.chainTabOrder();
}
