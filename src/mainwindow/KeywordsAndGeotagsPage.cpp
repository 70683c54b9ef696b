/*
 * Builds the controls of the tab panel's third page and binds them to handlers that keep keywords,
 * presets, position and contact address consistent with each other. As the handlers reach across
 * the page, they rely on all its controls being made. The last number of each make call runs down
 * the page from 0 to 19 without gaps or repeats, independent of the order of the calls.
 */
#include "mainwindow/DesignColours.h"
#include "mainwindow/Window1Bindings.h"
#include "platform/ControlMaker.h"
#include "platform/RadioButton.h"
#include "presets/PresetPopupMenu.h"
#include "texts/AppTexts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The keyword list with its presets, Replace or Append, the case buttons and "remove all"; the
// position with its presets, the map button, the (hidden) contacts menu and the address box.
void Window1::createKeywordsAndGeotagsPage() {
    // Index 2 is the third page, as the panel counts from 0; both arguments must use the same
    // index.
    ControlMaker make(TabPanel1->widget(2), pageGeometry(2));

    CheckBoxRemove = make.checkBox("CheckBoxRemove", AppTexts::ltTab2KeywordRemove(), {216, 450, 310, 20}, 8);
    // The handler empties and disables EditKeyword and both radio buttons, which do not exist yet
    // at this point, so the box may be ticked only after the page is built.
    bindValueChanged(CheckBoxRemove, KST_HANDLER(CheckBoxRemove_ValueChanged));
    btnGeotag = make.pushButton("btnGeotag", AppTexts::ltTab2Geotag(), {338, 518, 112, 22}, 13);
    bindPressed(btnGeotag, KST_HANDLER(btnGeotag_Pressed));
    StaticText20 = make.label("StaticText20", AppTexts::ltTab2GeotagLon(), {40, 549, 171, 20}, 14);
    GeoLongitude = make.textField("GeoLongitude", {218, 549, 100, 22}, 15);
    // The three coordinate fields share one rule: any key pressed, whichever it is, drops the
    // chosen geotag preset.
    bindKeyDown(GeoLongitude, KST_HANDLER(GeoLongitude_KeyDown));
    GeoLatitude = make.textField("GeoLatitude", {218, 520, 100, 22}, 12);
    bindKeyDown(GeoLatitude, KST_HANDLER(GeoLatitude_KeyDown));
    StaticText19 = make.label("StaticText19", AppTexts::ltTab2GeotagLat(), {40, 520, 172, 20}, 11);
    RadioAppend = make.radioButton("RadioAppend", AppTexts::ltTab2KeywordAppend(), {536, 374, 144, 20}, 5);
    // Bound to the mouse press rather than to the value, so code that sets the button, as
    // resetFormFields does, does not untick CheckBoxRemove this way.
    bindMouseDown(RadioAppend, KST_HANDLER(RadioAppend_MouseDown));
    RadioReplace = make.radioButton("RadioReplace", AppTexts::ltTab2KeywordReplace(), {536, 354, 144, 20}, 2);
    bindMouseDown(RadioReplace, KST_HANDLER(RadioReplace_MouseDown));
    PopupMenuKeywords = make.popupMenu<PresetPopupMenu>("PopupMenuKeywords", {218, 328, 309, 22}, 1);
    bindSelectionChanged(PopupMenuKeywords, KST_HANDLER(PopupMenuKeywords_SelectionChanged));
    EditKeyword = make.textArea("EditKeyword", {218, 358, 309, 89}, 4);
    // Leaving the field arranges the keywords, while a key pressed in it drops the chosen keyword
    // preset.
    bindFocusLost(EditKeyword, KST_HANDLER(EditKeyword_FocusLost));
    bindKeyDown(EditKeyword, KST_HANDLER(EditKeyword_KeyDown));
    StaticText4 = make.label("StaticText4", AppTexts::ltTab2Keywords(), {40, 358, 172, 20}, 3);
    PopupMenuGeotag = make.popupMenu<PresetPopupMenu>("PopupMenuGeotag", {218, 491, 232, 22}, 10);
    bindSelectionChanged(PopupMenuGeotag, KST_HANDLER(PopupMenuGeotag_SelectionChanged));
    BtnTitleCase = make.pushButton("BtnTitleCase", AppTexts::ltTab2KeywordTiCa(), {538, 396, 120, 22}, 6);
    // Both case buttons arrange the keywords themselves before changing the letters, so they do
    // not depend on the field having lost the focus first.
    bindPressed(BtnTitleCase, KST_HANDLER(BtnTitleCase_Pressed));
    BtnTitleCase1 = make.pushButton("BtnTitleCase1", AppTexts::ltTab2KeywordLoCa(), {538, 424, 120, 22}, 7);
    bindPressed(BtnTitleCase1, KST_HANDLER(BtnTitleCase1_Pressed));
    PopupMenuAdrBook = make.popupMenu("PopupMenuAdrBook", {338, 548, 283, 22}, 16);
    // Indexes below 2 are ignored: -1 for no choice, 0 for the prompt and 1 for the separator.
    // Index 2, the first contact, ticks CheckBoxAddress, drops the geotag preset and clears all
    // three coordinates.
    bindSelectionChanged(PopupMenuAdrBook, KST_HANDLER(PopupMenuAdrBook_SelectionChanged));
    Label2 = make.label("Label2", AppTexts::ltTab2GeotagEl(), {40, 579, 171, 20}, 17);
    GeoElevation = make.textField("GeoElevation", {218, 578, 100, 22}, 18);
    bindKeyDown(GeoElevation, KST_HANDLER(GeoElevation_KeyDown));
    CheckBoxAddress = make.checkBox("CheckBoxAddress", AppTexts::ltTab2GeotagAddr(), {338, 578, 387, 20}, 19);
    Label9 = make.label("Label9", AppTexts::ltTab2KeywordPreset(), {40, 328, 172, 20}, 0,
                        designcolours::presetLabel());
    Label10 = make.label("Label10", AppTexts::ltTab2GeotagPreset(), {40, 491, 173, 20}, 9,
                         designcolours::presetLabel());

    // Comes last because the chain needs every control of the page.
    make.chainTabOrder();
}
