/*
 * Builds the controls of the tab panel's first page and connects them to their Window1 handlers.
 * Each control is made first and bound straight after, and the tab order is chained once all
 * exist. The last number of each make call follows the page from top to bottom, 0 for the
 * caption's label to 17 for the removal menu, each used once, although the calls come in another
 * order.
 */
#include "mainwindow/DesignColours.h"
#include "mainwindow/Window1Bindings.h"
#include "platform/ControlMaker.h"
#include "presets/PresetPopupMenu.h"
#include "texts/AppTexts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

// Caption, document name, artist and copyright with their presets, comment, overwrite and removal.
void Window1::createGeneralInfoPage() {
    // TabPanel1 and its first page must exist by now; both indexes have to name the same page.
    ControlMaker make(TabPanel1->widget(0), pageGeometry(0));

    CheckBoxAutoFill = make.checkBox("CheckBoxAutoFill", AppTexts::ltTab0AutoFill(), {583, 356, 140, 22}, 6);
    // The handler uses CheckBoxRename and EditDocname, which are made further down, so the box
    // must not change before the page is complete.
    bindValueChanged(CheckBoxAutoFill, KST_HANDLER(CheckBoxAutoFill_ValueChanged));
    StaticText24 = make.label("StaticText24", AppTexts::ltTab0DocName(), {40, 357, 172, 20}, 3);
    EditCaption = make.textField("EditCaption", {218, 329, 359, 22}, 1);
    StaticText18 = make.label("StaticText18", AppTexts::ltTab0CapDesc(), {40, 329, 172, 20}, 0);
    PopupMenuArtist = make.popupMenu<PresetPopupMenu>("PopupMenuArtist", {218, 399, 401, 20}, 8);
    bindSelectionChanged(PopupMenuArtist, KST_HANDLER(PopupMenuArtist_SelectionChanged));
    StaticText2 = make.label("StaticText2", AppTexts::ltTab0Copyright(), {40, 454, 172, 20}, 11);
    StaticText1 = make.label("StaticText1", AppTexts::ltTab0Artist(), {40, 427, 172, 20}, 9);
    CheckBoxOverwrite =
        make.checkBox("CheckBoxOverwrite", AppTexts::ltTab0Overwrite(), {218, 556, 240, 20}, 15);
    CheckBoxRename = make.checkBox("CheckBoxRename", AppTexts::ltTab0Rename(), {471, 356, 106, 22}, 5);
    // Ticking Rename ticks CheckBoxAutoFill too; that box's handler then finds Rename ticked and
    // leaves EditDocname enabled instead of emptying it.
    bindValueChanged(CheckBoxRename, KST_HANDLER(CheckBoxRename_ValueChanged));
    CheckBoxAutoFill1 =
        make.checkBox("CheckBoxAutoFill1", AppTexts::ltTab0AutoFill(), {583, 329, 140, 22}, 2);
    bindValueChanged(CheckBoxAutoFill1, KST_HANDLER(CheckBoxAutoFill1_ValueChanged));
    StaticText25 = make.label("StaticText25", AppTexts::ltTab0Comment(), {40, 496, 172, 20}, 13);
    EditComment = make.textArea("EditComment", {218, 496, 401, 48}, 14);
    Label12 = make.label("Label12", AppTexts::ltTab0ArtistPreset(), {40, 397, 172, 20}, 7,
                         designcolours::presetLabel());
    PopupMenuRemove = make.popupMenu("PopupMenuRemove", {218, 588, 401, 21}, 17);
    // The handler casts the row's index to RemovalChoice, so the menu's rows must keep the order
    // of that enum. Row 0 opens the page's fields again; a negative index or an empty menu is
    // ignored.
    bindSelectionChanged(PopupMenuRemove, KST_HANDLER(PopupMenuRemove_SelectionChanged));
    Label13 = make.label("Label13", AppTexts::ltTab0Remove(), {40, 586, 172, 20}, 16);
    EditDocname = make.comboBox("EditDocname", {218, 355, 240, 22}, 4);
    // Both commit handlers of this box act only while Rename is ticked.
    bindFocusLost(EditDocname, KST_HANDLER(EditDocname_FocusLost));
    bindKeyUp(EditDocname, KST_HANDLER(EditDocname_KeyUp));
    EditArtist = make.comboBox("EditArtist", {218, 425, 401, 22}, 10);
    bindFocusLost(EditArtist, KST_HANDLER(EditArtist_FocusLost));
    bindKeyUp(EditArtist, KST_HANDLER(EditArtist_KeyUp));
    // Any key but Enter and Return drops the chosen artist preset; EditCopyright shares this rule
    // through its own handler.
    bindKeyDown(EditArtist, KST_HANDLER(EditArtist_KeyDown));
    EditCopyright = make.comboBox("EditCopyright", {218, 454, 401, 22}, 12);
    bindFocusLost(EditCopyright, KST_HANDLER(EditCopyright_FocusLost));
    bindKeyUp(EditCopyright, KST_HANDLER(EditCopyright_KeyUp));
    bindKeyDown(EditCopyright, KST_HANDLER(EditCopyright_KeyDown));

    make.chainTabOrder();
}
