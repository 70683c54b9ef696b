/*
 * Builds the controls of the tab page at index 1 and binds them to the window's handlers. The
 * first date row holds the date to set and the second the interval or fixed time. Edits in the
 * first row lead to checkDateTime, which picks the caption of the second, while the date-source
 * menu leads to applyDateSource, which enables, empties or ticks most of the other controls. Those
 * handlers use the member pointers set here, so the whole page has to exist before a source is
 * chosen.
 */
#include "mainwindow/DesignColours.h"
#include "mainwindow/Window1Bindings.h"
#include "platform/ControlMaker.h"
#include "texts/AppTexts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

// The date source, the date and time to set, the interval, the EXIF date field, the date check boxes,
// the file naming pattern and the file-date notice.
void Window1::createDatesAndTimesPage() {
    ControlMaker make(TabPanel1->widget(1), pageGeometry(1));

    // The separators of both rows are labels of their own, numbered between the fields they
    // divide: this dash at 19 stands between the days at 18 and the hours at 20.
    StaticText17 = make.label("StaticText17", QStringLiteral("-"), {345, 384, 9, 20}, 19);
    // Only the starting caption: checkDateTime replaces it with the fixed-time text while the
    // first row is blank. White space counts as blank.
    StaticText16 = make.label("StaticText16", AppTexts::ltTab1TimeInterval(), {40, 386, 235, 20}, 17);
    StaticText15 = make.label("StaticText15", QStringLiteral(":"), {427, 385, 8, 20}, 23);
    StaticText14 = make.label("StaticText14", QStringLiteral(":"), {388, 385, 8, 20}, 21);
    StaticText10 = make.label("StaticText10", QStringLiteral("(yyyy:mm:dd-hh:mm:ss.xxx)"),
                              {512, 357, 177, 20}, 16, designcolours::formatHint());
    StaticText9 = make.label("StaticText9", QStringLiteral(":"), {427, 357, 8, 20}, 12);
    StaticText8 = make.label("StaticText8", QStringLiteral(":"), {388, 357, 8, 20}, 10);
    StaticText7 = make.label("StaticText7", QStringLiteral("-"), {345, 357, 9, 20}, 8);
    StaticText6 = make.label("StaticText6", QStringLiteral(":"), {306, 357, 8, 20}, 6);
    StaticText5 = make.label("StaticText5", QStringLiteral(":"), {267, 357, 8, 20}, 4);

    // The second row repeats the left edges of the first for hours, minutes, seconds and
    // sub-seconds (356, 395, 434 and 472), so a field moved in one row must move in the other.
    EditSecond1 = make.textField("EditSecond1", {434, 386, 29, 22}, 24);
    // The length limit is set in the Opening handler, not here. Interval parts take three
    // characters where clock parts take two, so 90 minutes or 120 seconds can be typed as they
    // are.
    bindOpening(EditSecond1, KST_HANDLER(EditSecond1_Opening));
    EditMinute1 = make.textField("EditMinute1", {395, 386, 29, 22}, 22);
    bindOpening(EditMinute1, KST_HANDLER(EditMinute1_Opening));
    EditHour1 = make.textField("EditHour1", {356, 386, 29, 22}, 20);
    bindOpening(EditHour1, KST_HANDLER(EditHour1_Opening));
    // Days take up to five characters and need a wider field. It still ends at 287 + 55 = 342,
    // level with the day above at 313 + 29.
    EditDay1 = make.textField("EditDay1", {287, 386, 55, 22}, 18);
    bindOpening(EditDay1, KST_HANDLER(EditDay1_Opening));
    EditSecond = make.textField("EditSecond", {434, 357, 29, 22}, 13);
    bindOpening(EditSecond, KST_HANDLER(EditSecond_Opening));
    // Each field of the first row needs this binding, because a single filled part is enough to
    // turn the second row from a fixed time into an interval.
    bindTextChanged(EditSecond, KST_HANDLER(EditSecond_TextChanged));
    EditMinute = make.textField("EditMinute", {395, 357, 29, 22}, 11);
    bindOpening(EditMinute, KST_HANDLER(EditMinute_Opening));
    bindTextChanged(EditMinute, KST_HANDLER(EditMinute_TextChanged));
    EditHour = make.textField("EditHour", {356, 357, 29, 22}, 9);
    bindOpening(EditHour, KST_HANDLER(EditHour_Opening));
    bindTextChanged(EditHour, KST_HANDLER(EditHour_TextChanged));
    EditDay = make.textField("EditDay", {313, 357, 29, 22}, 7);
    bindOpening(EditDay, KST_HANDLER(EditDay_Opening));
    bindTextChanged(EditDay, KST_HANDLER(EditDay_TextChanged));
    EditMonth = make.textField("EditMonth", {274, 357, 29, 22}, 5);
    bindOpening(EditMonth, KST_HANDLER(EditMonth_Opening));
    bindTextChanged(EditMonth, KST_HANDLER(EditMonth_TextChanged));
    EditYear = make.textField("EditYear", {218, 357, 46, 22}, 3);
    bindOpening(EditYear, KST_HANDLER(EditYear_Opening));
    bindTextChanged(EditYear, KST_HANDLER(EditYear_TextChanged));

    StaticText3 = make.label("StaticText3", AppTexts::ltTab1DateTimeSet(), {40, 356, 172, 20}, 2);
    CheckBoxPreserve =
        make.checkBox("CheckBoxPreserve", AppTexts::ltTab1PreserveDate(), {218, 495, 507, 20}, 32);
    // This box and CheckBoxModifyDateFile untick each other. That ends after one step, because a
    // handler unticks the other box only when its own is ticked.
    bindValueChanged(CheckBoxPreserve, KST_HANDLER(CheckBoxPreserve_ValueChanged));
    // Has no handler of its own; the date source sets it. Sources 1 to 5 tick and lock it, source
    // 6 ticks it but leaves it free, and source 0 keeps the tick as it was.
    CheckBoxCreateDate =
        make.checkBox("CheckBoxCreateDate", AppTexts::ltTab1SetEXIFDate(), {218, 451, 507, 20}, 30);
    StaticText32 = make.label("StaticText32", AppTexts::ltTab1SetFileName(), {40, 553, 172, 20}, 34);
    EditSubSecond = make.textField("EditSubSecond", {472, 357, 34, 22}, 15);
    bindOpening(EditSubSecond, KST_HANDLER(EditSubSecond_Opening));
    bindTextChanged(EditSubSecond, KST_HANDLER(EditSubSecond_TextChanged));
    StaticText91 = make.label("StaticText91", QStringLiteral("."), {466, 357, 8, 20}, 14);
    EditSubSecond1 = make.textField("EditSubSecond1", {472, 386, 34, 22}, 26);
    bindOpening(EditSubSecond1, KST_HANDLER(EditSubSecond1_Opening));
    bindTextChanged(EditSubSecond1, KST_HANDLER(EditSubSecond1_TextChanged));
    StaticText911 = make.label("StaticText911", QStringLiteral("."), {466, 386, 8, 20}, 25);
    CheckBoxModifyDateFile =
        make.checkBox("CheckBoxModifyDateFile", AppTexts::ltTab1SetFileDate1(), {218, 517, 507, 20}, 33);
    bindValueChanged(CheckBoxModifyDateFile, KST_HANDLER(CheckBoxModifyDateFile_ValueChanged));
    CheckBoxCreateDateFile =
        make.checkBox("CheckBoxCreateDateFile", AppTexts::ltTab1SetFileDate(), {218, 473, 507, 20}, 31);
    // Ticking or unticking this box shows or clears the notice in lblSetfile.
    bindValueChanged(CheckBoxCreateDateFile, KST_HANDLER(CheckBoxCreateDateFile_ValueChanged));
    PopupMenuDates = make.popupMenu("PopupMenuDates", {218, 329, 288, 20}, 1);
    // The handler casts the row number straight to DateSourceChoice and passes it to stateFor, so
    // the menu's rows must keep the order of the sources, 0 to 6. It ignores a negative index or
    // an empty menu, apart from checking the date row again.
    bindSelectionChanged(PopupMenuDates, KST_HANDLER(PopupMenuDates_SelectionChanged));
    Label1 = make.label("Label1", AppTexts::ltTab1DateTimeUse(), {40, 328, 172, 20}, 0);
    Label01 = make.label("Label01", AppTexts::ltTab1EXIFDateUse(), {40, 416, 172, 20}, 28);
    Label02 = make.label("Label02", QStringLiteral("(dd-hh:mm:ss.xxx)"), {512, 384, 177, 20}, 27,
                         designcolours::formatHint());
    // Starts empty and gets its text from showFileDateNotice while CheckBoxCreateDateFile is
    // ticked.
    lblSetfile = make.label("lblSetfile", QString(), {40, 592, 601, 20}, 36, designcolours::fileDateNotice());
    // In use for sources 3 and 4 only, which put the default name pattern in it. Choosing another
    // source empties and disables it, so a pattern typed by the user is lost from the field.
    EditFilenamePattern = make.comboBox("EditFilenamePattern", {218, 552, 288, 22}, 35);
    bindFocusLost(EditFilenamePattern, KST_HANDLER(EditFilenamePattern_FocusLost));
    bindKeyUp(EditFilenamePattern, KST_HANDLER(EditFilenamePattern_KeyUp));
    // In use for source 5 only, which enables and focuses it without giving it a text.
    EditEXIFdate = make.comboBox("EditEXIFdate", {218, 414, 288, 22}, 29);
    bindFocusLost(EditEXIFdate, KST_HANDLER(EditEXIFdate_FocusLost));
    bindKeyUp(EditEXIFdate, KST_HANDLER(EditEXIFdate_KeyUp));

    // Runs after the last control is made, since creation does not follow the numbers:
    // PopupMenuDates has position 1 but is made near the end. The positions run from 0 to 36
    // without a gap, so a control put in between shifts those after it.
    make.chainTabOrder();
}
