/*
 * Drives the controls of a main window by code, mouse, keyboard and hand-made events, and checks
 * by name which handlers ran. Each helper of the fixture covers one family of events: it acts on a
 * control, then calls reached(), which empties the handler trace and gives the names to compare
 * with the expected ones. The names also pile up in one set, which the last test compares with the
 * full list of handlers. Because the trace is emptied by reading, a helper must discard what its
 * own preparations raised before it acts. Controls that should raise nothing are checked as well.
 */
#include "app/Toolbar1.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/ControlEvents.h"
#include "platform/HandlerTrace.h"
#include "platform/ListBox.h"
#include "platform/RadioButton.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace windowtest;

namespace {

// Every event of every control reaches the window member named after the control and the event:
// the handler trace records the names of the handlers an event reached.
class HandlerBindings : public ::testing::Test {
  protected:
    // Tracing is switched on last, so that handlers run while the window is built and its pages
    // are shown leave no names for the first check to trip over.
    void SetUp() override {
        showAllPages(window);
        handlertrace::setActive(true);
    }
    // The switch belongs to the handlertrace namespace and not to the fixture, so it would stay on
    // for later tests if it were not turned off here.
    void TearDown() override { handlertrace::setActive(false); }

    // The handlers that events reached since the last call, without those that the handlers raised
    // themselves by changing controls, and without the own-tags list's cell painting, which runs
    // whenever the list happens to be drawn.
    QStringList reached() {
        // Taking the names also clears them, so two calls in a row give the second one only what
        // happened in between. Callers use this to throw away the effects of their preparations.
        QStringList names = handlertrace::takeOutermost();
        names.removeAll(QStringLiteral("EditOwnTags_PaintCellText"));
        // Names are gathered after the painting handler has been removed, so that handler never
        // gets into the set from here; the own-tags helper adds it by hand once it has seen it.
        for (const QString& name : names)
            everyReached.insert(name);
        return names;
    }

    // These helpers share one window and leave their changes behind: rows stay in the lists, text
    // in the fields, and the last tab page chosen stays in front. A helper that needs a certain
    // page selects it itself.
    void checkBoxesRaiseValueChanged();
    void popupMenusRaiseSelectionChanged();
    void dateFieldsRaiseTextChanged();
    void buttonsTabPanelAndToolbarRaisePressed();
    void keysReachKeyDownAndKeyUp();
    void leavingAFieldRaisesFocusLost();
    void radioButtonsRaiseMouseDown();
    void ownTagsListRaisesItsCellAndMouseEvents();
    void fileListRaisesItsMouseEvents();
    void openingRaisesEachDateFieldsOpening();

    // Members are built in the order of declaration and destroyed in reverse, so the application
    // object exists before the window and outlives it.
    WindowTestApp app;
    Window1 window;
    // Grows with each call of reached(). GoogleTest makes a new fixture for each test, so the set
    // starts empty and holds only what the current test reached.
    QSet<QString> everyReached;
};

// Turns literals into the list type that reached() returns, so that both sides of a comparison go
// through describe() in the same form.
QStringList names(std::initializer_list<const char*> list) {
    QStringList result;
    for (const char* name : list)
        result.append(QString::fromLatin1(name));
    return result;
}

// The point is in the widget's own coordinates. For a list it must therefore be the viewport that
// is passed, with a point measured in the viewport.
void clickAt(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// Each box is changed twice, once from code and once by a click, and must report its handler
// exactly once each time. The boxes have to start unchecked: setChecked(true) on a checked box
// would change nothing and raise nothing.
void HandlerBindings::checkBoxesRaiseValueChanged() {
    const std::pair<QCheckBox*, const char*> boxes[] = {
        {window.CheckBoxAutoFill, "CheckBoxAutoFill_ValueChanged"},
        {window.CheckBoxAutoFill1, "CheckBoxAutoFill1_ValueChanged"},
        {window.CheckBoxRename, "CheckBoxRename_ValueChanged"},
        {window.CheckBoxRemove, "CheckBoxRemove_ValueChanged"},
        {window.CheckBoxPreserve, "CheckBoxPreserve_ValueChanged"},
        {window.CheckBoxModifyDateFile, "CheckBoxModifyDateFile_ValueChanged"},
        {window.CheckBoxCreateDateFile, "CheckBoxCreateDateFile_ValueChanged"},
    };
    for (const auto& [box, handler] : boxes) {
        SCOPED_TRACE(handler);
        // The page that holds the box is brought forward before the click. A change of page raises
        // TabPanel1_PanelChanged, which the bare reached() below discards so that it does not mix
        // with the box's own handler.
        window.TabPanel1->setCurrentWidget(box->parentWidget());
        reached();
        box->setChecked(true);
        EXPECT_EQ(describe(reached()), describe(names({handler})));
        // A check box answers clicks only on its indicator and label, which sit at the left. Eight
        // pixels in at mid-height hits the indicator, while the centre of a wide box could fall on
        // empty space. The click turns the box, just checked from code, back to unchecked.
        clickAt(box, QPoint(8, box->height() / 2));
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(describe(reached()), describe(names({handler})));
    }
    // These boxes have no change handler, so even a real change from unchecked to checked must
    // leave the trace empty.
    for (QCheckBox* quiet : {window.CheckBoxOverwrite, window.CheckBoxCreateDate, window.CheckBoxAddress}) {
        quiet->setChecked(true);
        EXPECT_TRUE(reached().isEmpty());
    }
}

// Filling a menu must not count as a choice: a plain QComboBox would make the first item current
// when items are added to an empty one, but here the index has to stay -1 and no handler may run.
void HandlerBindings::popupMenusRaiseSelectionChanged() {
    const std::pair<PopupMenu*, const char*> menus[] = {
        {window.PopupMenuArtist, "PopupMenuArtist_SelectionChanged"},
        {window.PopupMenuRemove, "PopupMenuRemove_SelectionChanged"},
        {window.PopupMenuDates, "PopupMenuDates_SelectionChanged"},
        {window.PopupMenuKeywords, "PopupMenuKeywords_SelectionChanged"},
        {window.PopupMenuGeotag, "PopupMenuGeotag_SelectionChanged"},
        {window.PopupMenuAdrBook, "PopupMenuAdrBook_SelectionChanged"},
        {window.PopupMenuCamera, "PopupMenuCamera_SelectionChanged"},
    };
    for (const auto& [menu, handler] : menus) {
        SCOPED_TRACE(handler);
        menu->addItems({QStringLiteral("first"), QStringLiteral("second")});
        EXPECT_EQ(menu->currentIndex(), -1);
        EXPECT_TRUE(reached().isEmpty());
        // Choosing index 1 leaves room for the Up key below to move to 0, so the choice made by
        // key is a real change as well and raises the handler a second time.
        menu->setCurrentIndex(1);
        EXPECT_EQ(describe(reached()), describe(names({handler})));
        QTest::keyClick(menu, Qt::Key_Up);
        EXPECT_EQ(menu->currentIndex(), 0);
        EXPECT_EQ(describe(reached()), describe(names({handler})));
    }
}

// A text set from code and a typed digit must each raise the handler once. After setText("1") the
// cursor stands at the end, so typing 2 gives "12"; a handler that rewrote the text would show up
// in that check.
void HandlerBindings::dateFieldsRaiseTextChanged() {
    const std::pair<QLineEdit*, const char*> fields[] = {
        {window.EditYear, "EditYear_TextChanged"},
        {window.EditMonth, "EditMonth_TextChanged"},
        {window.EditDay, "EditDay_TextChanged"},
        {window.EditHour, "EditHour_TextChanged"},
        {window.EditMinute, "EditMinute_TextChanged"},
        {window.EditSecond, "EditSecond_TextChanged"},
        {window.EditSubSecond, "EditSubSecond_TextChanged"},
        {window.EditSubSecond1, "EditSubSecond1_TextChanged"},
    };
    for (const auto& [field, handler] : fields) {
        SCOPED_TRACE(handler);
        field->setText(QStringLiteral("1"));
        EXPECT_EQ(describe(reached()), describe(names({handler})));
        QTest::keyClick(field, Qt::Key_2);
        EXPECT_EQ(field->text(), QStringLiteral("12"));
        EXPECT_EQ(describe(reached()), describe(names({handler})));
    }
    // The shift fields and the caption have no text handler. The shift fields do have an opening
    // handler, which openingRaisesEachDateFieldsOpening() checks.
    for (QLineEdit* quiet :
         {window.EditDay1, window.EditHour1, window.EditMinute1, window.EditSecond1, window.EditCaption}) {
        quiet->setText(QStringLiteral("5"));
        EXPECT_TRUE(reached().isEmpty());
    }
}

// Buttons, tabs and the toolbar item are each worked from code and with the mouse, and both ways
// have to arrive at the same handler.
void HandlerBindings::buttonsTabPanelAndToolbarRaisePressed() {
    const std::pair<QPushButton*, const char*> buttons[] = {
        {window.btnGeotag, "btnGeotag_Pressed"},
        {window.BtnTitleCase, "BtnTitleCase_Pressed"},
        {window.BtnTitleCase1, "BtnTitleCase1_Pressed"},
    };
    // Page 2 is selected for the button clicks, and whatever the change of page raised is dropped.
    // It also makes the later switch to page 0 a real change, since setting the current index
    // again would raise nothing.
    window.TabPanel1->setCurrentIndex(2);
    reached();
    for (const auto& [button, handler] : buttons) {
        SCOPED_TRACE(handler);
        // click() runs the button's own code path, while clickAt() sends mouse events to its
        // centre. Each must give one handler call, so a handler connected twice would fail here.
        button->click();
        EXPECT_EQ(describe(reached()), describe(names({handler})));
        clickAt(button, button->rect().center());
        EXPECT_EQ(describe(reached()), describe(names({handler})));
    }

    window.TabPanel1->setCurrentIndex(0);
    EXPECT_EQ(describe(reached()), describe(names({"TabPanel1_PanelChanged"})));
    // The tabs are drawn and clicked on the inner QTabBar, not on the QTabWidget, and tabRect() is
    // measured in that bar's coordinates. The bar moves from page 0 to 3, so the click changes the
    // page.
    QTabBar* tabs = window.TabPanel1->findChild<QTabBar*>();
    clickAt(tabs, tabs->tabRect(3).center());
    EXPECT_EQ(window.TabPanel1->currentIndex(), 3);
    EXPECT_EQ(describe(reached()), describe(names({"TabPanel1_PanelChanged"})));

    // The third item: the handler is reached, and nothing else happens.
    window.Toolbar11->ToolItem2->trigger();
    EXPECT_EQ(describe(reached()), describe(names({"Toolbar11_Pressed"})));
    // An action has no area of its own to click; the toolbar's widget for it does, so the click
    // goes to the centre of that widget.
    clickAt(window.Toolbar11->widgetForAction(window.Toolbar11->ToolItem2),
            window.Toolbar11->widgetForAction(window.Toolbar11->ToolItem2)->rect().center());
    EXPECT_EQ(describe(reached()), describe(names({"Toolbar11_Pressed"})));
}

void HandlerBindings::keysReachKeyDownAndKeyUp() {
    // The date sources that use these two fields open them; a closed field takes no keys.
    window.EditFilenamePattern->setEnabled(true);
    window.EditEXIFdate->setEnabled(true);
    // One key click is a press and a release. A control listed with a single handler therefore
    // also proves that the other half of the key click reaches nothing: EditDocname reports only
    // KeyUp, FileList only KeyDown.
    const std::pair<QWidget*, QStringList> controls[] = {
        {window.GeoLatitude, names({"GeoLatitude_KeyDown"})},
        {window.GeoLongitude, names({"GeoLongitude_KeyDown"})},
        {window.GeoElevation, names({"GeoElevation_KeyDown"})},
        {window.EditKeyword, names({"EditKeyword_KeyDown"})},
        {window.FileList, names({"FileList_KeyDown"})},
        {window.EditDocname, names({"EditDocname_KeyUp"})},
        {window.EditArtist, names({"EditArtist_KeyDown", "EditArtist_KeyUp"})},
        {window.EditCopyright, names({"EditCopyright_KeyDown", "EditCopyright_KeyUp"})},
        {window.EditFilenamePattern, names({"EditFilenamePattern_KeyUp"})},
        {window.EditEXIFdate, names({"EditEXIFdate_KeyUp"})},
        {window.CameraMake, names({"CameraMake_KeyDown", "CameraMake_KeyUp"})},
        {window.CameraModel, names({"CameraModel_KeyDown", "CameraModel_KeyUp"})},
        {window.EditExtraInfo, names({"EditExtraInfo_KeyDown", "EditExtraInfo_KeyUp"})},
        {window.LensMake, names({"LensMake_KeyDown", "LensMake_KeyUp"})},
        {window.LensModel, names({"LensModel_KeyDown", "LensModel_KeyUp"})},
        {window.LensFocalMin, names({"LensFocalMin_KeyDown", "LensFocalMin_KeyUp"})},
        {window.LensFocalMax, names({"LensFocalMax_KeyDown", "LensFocalMax_KeyUp"})},
        {window.LensApertureFMin, names({"LensApertureFMin_KeyDown", "LensApertureFMin_KeyUp"})},
        {window.LensApertureFMax, names({"LensApertureFMax_KeyDown", "LensApertureFMax_KeyUp"})},
    };
    for (const auto& [control, handlers] : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        QTest::keyClick(control, Qt::Key_7);
        EXPECT_EQ(describe(reached()), describe(handlers));
    }
    // The caption takes the same key but has neither handler, so the trace stays empty.
    QTest::keyClick(window.EditCaption, Qt::Key_7);
    EXPECT_TRUE(reached().isEmpty());
}

// The focus events are sent straight to the field, so the result does not depend on the window
// being active or on which control really holds the focus.
void HandlerBindings::leavingAFieldRaisesFocusLost() {
    QWidget* const fields[] = {window.EditKeyword,   window.EditDocname,         window.EditArtist,
                               window.EditCopyright, window.EditFilenamePattern, window.EditEXIFdate,
                               window.CameraMake,    window.CameraModel,         window.EditExtraInfo,
                               window.LensMake,      window.LensModel,           window.LensFocalMin,
                               window.LensFocalMax,  window.LensApertureFMin,    window.LensApertureFMax};
    for (QWidget* field : fields) {
        SCOPED_TRACE(field->objectName().toStdString());
        // Qt gives this reason when a popup, such as a context menu or a drop-down list, takes the
        // focus. The user has not left the field, so FocusLost must not run; the Tab reason below
        // is a real departure.
        QFocusEvent toPopup(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(field, &toPopup);
        EXPECT_TRUE(reached().isEmpty());
        QFocusEvent away(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(field, &away);
        // The expected name is made from the object name, so EditArtist gives
        // "EditArtist_FocusLost". This holds only while each control's object name equals the
        // first part of its handler's name.
        EXPECT_EQ(describe(reached()),
                  describe(QStringList{field->objectName() + QStringLiteral("_FocusLost")}));
    }
    QFocusEvent away(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(window.EditComment, &away);
    EXPECT_TRUE(reached().isEmpty());
}

// Both buttons are clicked in turn, near the left edge where the indicator is. The page change is
// made and discarded first, as it would otherwise appear beside the MouseDown of the first button.
void HandlerBindings::radioButtonsRaiseMouseDown() {
    window.TabPanel1->setCurrentIndex(2);
    reached();
    for (RadioButton* button : {window.RadioReplace, window.RadioAppend}) {
        SCOPED_TRACE(button->objectName().toStdString());
        clickAt(button, QPoint(8, button->height() / 2));
        EXPECT_EQ(describe(reached()),
                  describe(QStringList{button->objectName() + QStringLiteral("_MouseDown")}));
        EXPECT_TRUE(button->isChecked()); // the handler let the press through
    }
}

// The steps follow one another on the first row: paint, click, release, edit, leave the editor.
// Each one empties the trace before the next.
void HandlerBindings::ownTagsListRaisesItsCellAndMouseEvents() {
    ListBox* list = window.EditOwnTags;
    window.TabPanel1->setCurrentIndex(4);
    for (int row = 0; row < 2; ++row)
        list->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("Tag"), QStringLiteral("="), QString()}));
    // Layout and painting still waiting after the rows were added are done now, and their names
    // dropped, so they cannot turn up in a later check.
    QCoreApplication::processEvents();
    reached();

    // grab() draws the viewport at once instead of waiting for a paint event. The trace is read
    // with take() because reached() strips the painting handler, and for the same reason the name
    // is put into everyReached by hand.
    list->viewport()->grab();
    EXPECT_TRUE(handlertrace::take().contains(QStringLiteral("EditOwnTags_PaintCellText")));
    everyReached.insert(QStringLiteral("EditOwnTags_PaintCellText"));

    // visualRect() gives viewport coordinates, matching the widget that is clicked. One click must
    // raise both the mouse handler and the cell handler.
    const QRect firstCell = list->visualRect(list->model()->index(0, 0));
    clickAt(list->viewport(), firstCell.center());
    EXPECT_EQ(describe(reached()), describe(names({"EditOwnTags_MouseDown", "EditOwnTags_CellPressed"})));

    // A release is reported only after a press that the MouseDown handler took over.
    ControlEvents::of(list)->mouseUp(5, 5);
    EXPECT_EQ(describe(reached()), describe(names({"EditOwnTags_MouseUp"})));

    // Editing a cell puts a QLineEdit inside the viewport, which is how the editor is found. The
    // ASSERT stops the helper here if none was made, since the next steps use the pointer.
    list->editCell(0, 0);
    auto* editor = list->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(editor, &focusIn);
    const QStringList focused = reached();
    // Compared as a set because opening the editor may already have given it the focus before the
    // event sent here; the same handler may then be named twice, but no other may appear.
    EXPECT_EQ(QSet<QString>(focused.begin(), focused.end()), QSet<QString>{"EditOwnTags_CellFocusReceived"});
    // Escape has to pass through the key handler and also end the edit with the cell's action
    // handler.
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(describe(reached()), describe(names({"EditOwnTags_CellKeyDown", "EditOwnTags_CellAction"})));
}

void HandlerBindings::fileListRaisesItsMouseEvents() {
    ListBox* list = window.FileList;
    list->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("/photos/a.jpg")}));
    // The row is there so that the double click has an item to land on; anything that adding it
    // raised is discarded.
    reached();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(list, &enter);
    EXPECT_EQ(describe(reached()), describe(names({"FileList_MouseEnter"})));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(list, &leave);
    EXPECT_EQ(describe(reached()), describe(names({"FileList_MouseExit"})));
    // Enter and leave go to the list itself, but an item view takes mouse presses on its viewport.
    // The double click includes ordinary presses and releases, and still only the one handler may
    // be named.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                       list->visualItemRect(list->topLevelItem(0)).center());
    EXPECT_EQ(describe(reached()), describe(names({"FileList_DoublePressed"})));
}

// One call runs the openings of twelve fields: four for the shift, six from second to year, and
// two for subseconds. Text handlers that an opening sets off by filling its field do not appear,
// as reached() leaves out nested calls.
void HandlerBindings::openingRaisesEachDateFieldsOpening() {
    window.runControlOpenings();
    EXPECT_EQ(describe(reached()),
              describe(names({"EditSecond1_Opening", "EditMinute1_Opening", "EditHour1_Opening",
                              "EditDay1_Opening", "EditSecond_Opening", "EditMinute_Opening",
                              "EditHour_Opening", "EditDay_Opening", "EditMonth_Opening", "EditYear_Opening",
                              "EditSubSecond_Opening", "EditSubSecond1_Opening"})));
}

} // namespace

TEST_F(HandlerBindings, ChangesInCodeAndByTheUserRaiseTheSameHandler) {
    checkBoxesRaiseValueChanged();
    popupMenusRaiseSelectionChanged();
    dateFieldsRaiseTextChanged();
    buttonsTabPanelAndToolbarRaisePressed();
}

TEST_F(HandlerBindings, KeyboardFocusAndMouseReachTheirHandlers) {
    keysReachKeyDownAndKeyUp();
    leavingAFieldRaisesFocusLost();
    radioButtonsRaiseMouseDown();
    ownTagsListRaisesItsCellAndMouseEvents();
    fileListRaisesItsMouseEvents();
}

// All 96 handler members are bound, each to its own control and event.
TEST_F(HandlerBindings, EveryHandlerIsReached) {
    // All ten helpers run on one fixture, because everyReached does not carry over from the other
    // tests. Leaving one out would leave its handlers missing from the set.
    checkBoxesRaiseValueChanged();
    popupMenusRaiseSelectionChanged();
    dateFieldsRaiseTextChanged();
    buttonsTabPanelAndToolbarRaisePressed();
    keysReachKeyDownAndKeyUp();
    leavingAFieldRaisesFocusLost();
    radioButtonsRaiseMouseDown();
    ownTagsListRaisesItsCellAndMouseEvents();
    fileListRaisesItsMouseEvents();
    openingRaisesEachDateFieldsOpening();

    // Written out in full instead of being gathered from the helpers, so that a binding dropped
    // from a helper's table is noticed. By helper the count is 7 check boxes, 7 menus, 8 texts, 5
    // presses, 30 keys, 15 focus losses, 2 radio buttons, 7 for own tags, 3 for the file list and
    // 12 openings: 96.
    const QStringList all = names({
        "Toolbar11_Pressed",
        "TabPanel1_PanelChanged",
        "CheckBoxAutoFill_ValueChanged",
        "PopupMenuArtist_SelectionChanged",
        "CheckBoxRemove_ValueChanged",
        "btnGeotag_Pressed",
        "GeoLongitude_KeyDown",
        "GeoLatitude_KeyDown",
        "RadioAppend_MouseDown",
        "RadioReplace_MouseDown",
        "PopupMenuKeywords_SelectionChanged",
        "EditKeyword_FocusLost",
        "EditKeyword_KeyDown",
        "CheckBoxRename_ValueChanged",
        "EditSecond1_Opening",
        "EditMinute1_Opening",
        "EditHour1_Opening",
        "EditDay1_Opening",
        "EditSecond_Opening",
        "EditSecond_TextChanged",
        "EditMinute_Opening",
        "EditMinute_TextChanged",
        "EditHour_Opening",
        "EditHour_TextChanged",
        "EditDay_Opening",
        "EditDay_TextChanged",
        "EditMonth_Opening",
        "EditMonth_TextChanged",
        "EditYear_Opening",
        "EditYear_TextChanged",
        "CheckBoxPreserve_ValueChanged",
        "PopupMenuGeotag_SelectionChanged",
        "EditSubSecond_Opening",
        "EditSubSecond_TextChanged",
        "EditSubSecond1_Opening",
        "EditSubSecond1_TextChanged",
        "BtnTitleCase_Pressed",
        "BtnTitleCase1_Pressed",
        "CheckBoxModifyDateFile_ValueChanged",
        "CheckBoxCreateDateFile_ValueChanged",
        "PopupMenuDates_SelectionChanged",
        "CheckBoxAutoFill1_ValueChanged",
        "PopupMenuAdrBook_SelectionChanged",
        "GeoElevation_KeyDown",
        "PopupMenuCamera_SelectionChanged",
        "EditOwnTags_MouseUp",
        "EditOwnTags_MouseDown",
        "EditOwnTags_CellAction",
        "EditOwnTags_CellPressed",
        "EditOwnTags_PaintCellText",
        "EditOwnTags_CellFocusReceived",
        "EditOwnTags_CellKeyDown",
        "PopupMenuRemove_SelectionChanged",
        "EditDocname_FocusLost",
        "EditDocname_KeyUp",
        "EditArtist_FocusLost",
        "EditArtist_KeyUp",
        "EditArtist_KeyDown",
        "EditCopyright_FocusLost",
        "EditCopyright_KeyUp",
        "EditCopyright_KeyDown",
        "EditFilenamePattern_FocusLost",
        "EditFilenamePattern_KeyUp",
        "CameraMake_KeyDown",
        "CameraMake_FocusLost",
        "CameraMake_KeyUp",
        "CameraModel_KeyDown",
        "CameraModel_FocusLost",
        "CameraModel_KeyUp",
        "EditExtraInfo_KeyDown",
        "EditExtraInfo_FocusLost",
        "EditExtraInfo_KeyUp",
        "LensMake_KeyDown",
        "LensMake_FocusLost",
        "LensMake_KeyUp",
        "LensModel_KeyDown",
        "LensModel_FocusLost",
        "LensModel_KeyUp",
        "LensFocalMin_KeyDown",
        "LensFocalMin_KeyUp",
        "LensFocalMin_FocusLost",
        "LensFocalMax_KeyDown",
        "LensFocalMax_KeyUp",
        "LensFocalMax_FocusLost",
        "LensApertureFMin_KeyDown",
        "LensApertureFMin_KeyUp",
        "LensApertureFMin_FocusLost",
        "LensApertureFMax_KeyDown",
        "LensApertureFMax_KeyUp",
        "LensApertureFMax_FocusLost",
        "EditEXIFdate_FocusLost",
        "EditEXIFdate_KeyUp",
        "FileList_KeyDown",
        "FileList_MouseEnter",
        "FileList_MouseExit",
        "FileList_DoublePressed",
    });
    ASSERT_EQ(all.size(), 96);
    // Equality works both ways: a listed handler that was not reached fails, and so does a reached
    // one that is not listed. A name listed twice in place of another would pass the size check
    // above but shrink the set to 95 and fail here.
    EXPECT_EQ(everyReached, QSet<QString>(all.begin(), all.end()));
}
