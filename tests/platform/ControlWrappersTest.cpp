/*
 * Drives the wrapped controls as a user or the program would and checks what they report and how
 * they look: pop-up menus, combo boxes, radio buttons, event hooks, lists and anchored controls.
 * Many cases follow one path: build a control, attach a signal spy or a lambda that records calls,
 * send Qt key, mouse or focus events, then compare the records with the control's state. The hooks
 * that return a bool share one convention: true takes the event or the drawing over, false leaves
 * it to the control. Cases that depend on layout show the widget and process events first, since
 * positions and widths settle only then.
 */
#include "platform/ChoiceBox.h"
#include "platform/ColumnWidths.h"
#include "platform/ControlEvents.h"
#include "platform/DesignedGeometry.h"
#include "platform/KeyText.h"
#include "platform/ListBox.h"
#include "platform/RadioButton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// --- Pop-up menus and combo boxes ------------------------------------------------------------------

TEST(PopupMenuRows, AddingRowsSelectsNothingAndOnlyARealChangeIsReported) {
    // A plain QComboBox selects the first row put into it while empty; here not even a separator
    // as first row may become the current one.
    PopupMenu separatorFirst;
    separatorFirst.addSeparator();
    EXPECT_EQ(separatorFirst.currentIndex(), -1);

    PopupMenu menu;
    QSignalSpy changes(&menu, &QComboBox::currentIndexChanged);
    menu.addItem(QStringLiteral("Alice"), QStringLiteral("preset"));
    menu.addItems({QStringLiteral("Bob"), QStringLiteral("Carol")});
    menu.addSeparator();
    menu.insertItem(0, QStringLiteral("Aaron"));
    // The separator counts as a row. Aaron at 0 pushes Alice, Bob, Carol and the separator to 1 to
    // 4, so index 5 is the end and Zoe makes the count 6.
    menu.insertItems(5, {QStringLiteral("Zoe")});
    EXPECT_EQ(menu.count(), 6);
    EXPECT_EQ(menu.currentIndex(), -1);
    EXPECT_EQ(changes.count(), 0);

    // Row 1 is Alice, because Aaron was inserted before her.
    menu.setCurrentIndex(1);
    ASSERT_EQ(changes.count(), 1);
    // Taking the report out also empties the spy, so the later check for 0 changes covers the rows
    // added after this point.
    EXPECT_EQ(changes.takeFirst().at(0).toInt(), 1);
    const PopupRow row = menu.row(1);
    EXPECT_EQ(row.index, 1);
    EXPECT_EQ(row.text, QStringLiteral("Alice"));
    EXPECT_EQ(row.tag.toString(), QStringLiteral("preset"));
    // An index without a row gives a PopupRow whose own index is -1, which callers can test for.
    EXPECT_EQ(menu.row(-1).index, -1);

    // Rows added to a menu with a selection keep that selection.
    menu.addItem(QStringLiteral("Dave"));
    EXPECT_EQ(menu.currentIndex(), 1);
    EXPECT_EQ(changes.count(), 0);

    // Code may take the selection away, and removing all rows leaves none selected.
    menu.setCurrentIndex(-1);
    EXPECT_EQ(changes.count(), 1);
    menu.setCurrentIndex(2);
    // Forgets the report of selecting row 2, so that the one counted below comes from clear()
    // alone.
    changes.clear();
    menu.clear();
    EXPECT_EQ(menu.currentIndex(), -1);
    EXPECT_EQ(changes.count(), 1);

    // The user's choice by keyboard is reported the same way.
    menu.addItems({QStringLiteral("x"), QStringLiteral("y")});
    changes.clear();
    // The two new rows left the index at -1, so Down moves from no selection to row 0.
    QTest::keyClick(&menu, Qt::Key_Down);
    EXPECT_EQ(menu.currentIndex(), 0);
    EXPECT_EQ(changes.count(), 1);
}

// The typed text and the rows are kept apart: choosing a row writes its text into the field, but
// adding or removing rows must leave the field as it is.
TEST(ComboBoxRows, RowsNeverChangeTheTypedTextAndEnterAddsNothing) {
    ComboBox box;
    EXPECT_TRUE(box.isEditable());
    // With a completer, typing "Can" could be completed to "Canon"; with another insert policy,
    // Enter would add the typed text as a row.
    EXPECT_EQ(box.completer(), nullptr);
    EXPECT_EQ(box.insertPolicy(), QComboBox::NoInsert);

    // The text is set before the rows on purpose. An ordinary QComboBox would select the first row
    // added to it while empty and so overwrite "Can" with "Canon".
    box.setEditText(QStringLiteral("Can"));
    box.addItems({QStringLiteral("Canon"), QStringLiteral("Nikon")});
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.currentText(), QStringLiteral("Can"));

    // Typing does not complete from the rows; Enter neither adds a row nor changes the text.
    QTest::keyClicks(&box, QStringLiteral("o"));
    EXPECT_EQ(box.currentText(), QStringLiteral("Cano"));
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Enter);
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.currentText(), QStringLiteral("Cano"));
    EXPECT_EQ(box.currentIndex(), -1);

    // Refilling the rows keeps the text, also when a row was selected.
    box.setCurrentIndex(1);
    EXPECT_EQ(box.currentText(), QStringLiteral("Nikon"));
    // Removing the rows drops the selection to -1, which in an ordinary editable QComboBox also
    // empties the field. Here "Nikon" must outlive both the clearing and the refill with other
    // rows.
    box.clear();
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.currentText(), QStringLiteral("Nikon"));
    box.addItems({QStringLiteral("Leica")});
    EXPECT_EQ(box.currentText(), QStringLiteral("Nikon"));
    // Qt offers a drag to the nearest parent that accepts drops, so a field that refuses them
    // leaves dropped files to the widgets around it.
    EXPECT_FALSE(box.lineEdit()->acceptDrops());
}

// --- Radio buttons ------------------------------------------------------------------------------------

TEST(RadioButtonGroup, OneOrNoneTickedAndCodeMayUntickEvery) {
    // The parent widget forms the group: replace and append exclude each other, while elsewhere,
    // on another page, keeps its tick whatever happens here. A new group starts with none ticked.
    QWidget page;
    RadioButton replace(&page);
    RadioButton append(&page);
    QWidget otherPage;
    RadioButton elsewhere(&otherPage);
    elsewhere.setChecked(true);
    EXPECT_FALSE(replace.isChecked());
    EXPECT_FALSE(append.isChecked());

    replace.setChecked(true);
    append.setChecked(true);
    EXPECT_FALSE(replace.isChecked());
    EXPECT_TRUE(elsewhere.isChecked());

    // Qt's own auto-exclusive buttons ignore an attempt to untick the ticked one, so this state
    // with none ticked has to be provided by the wrapper.
    append.setChecked(false);
    EXPECT_FALSE(replace.isChecked());
    EXPECT_FALSE(append.isChecked());

    page.resize(200, 100);
    append.setGeometry(0, 0, 100, 20);
    replace.setGeometry(0, 30, 100, 20);
    // The buttons have no text, so the click must fall on the round mark itself: 8 pixels in from
    // the left and halfway down the height of 20.
    const QPoint indicator(8, 10);
    QTest::mouseClick(&replace, Qt::LeftButton, Qt::NoModifier, indicator);
    EXPECT_TRUE(replace.isChecked());
    QTest::mouseClick(&replace, Qt::LeftButton, Qt::NoModifier, indicator);
    EXPECT_TRUE(replace.isChecked()); // a click never unticks
    QTest::mouseClick(&append, Qt::LeftButton, Qt::NoModifier, indicator);
    EXPECT_TRUE(append.isChecked());
    EXPECT_FALSE(replace.isChecked());
}

// --- Keys and control events -------------------------------------------------------------------------

TEST(KeyText, KeysArriveAsTheCharactersTheHandlersCompare) {
    // The first three members are what Qt puts into the key event; expected is the string that the
    // handlers receive for it.
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        QString expected;
    };
    // Several keys need more than the event's text. Return gives 13 but keypad Enter 3, Backtab
    // has no text yet counts as Tab (9), and the arrows get 28 to 31. With Ctrl, Qt's text for O
    // is control character 15, so the letter has to come from the key, and Shift decides its case.
    // A modifier pressed alone gives an empty string.
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), QString(QChar(13))},
        {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), QString(QChar(3))},
        {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), QString(QChar(8))},
        {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), QString(QChar(9))},
        {Qt::Key_Backtab, Qt::ShiftModifier, QString(), QString(QChar(9))},
        {Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)), QString(QChar(127))},
        {Qt::Key_Left, Qt::NoModifier, QString(), QString(QChar(28))},
        {Qt::Key_Right, Qt::NoModifier, QString(), QString(QChar(29))},
        {Qt::Key_Up, Qt::NoModifier, QString(), QString(QChar(30))},
        {Qt::Key_Down, Qt::NoModifier, QString(), QString(QChar(31))},
        {Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)), QString(QChar(27))},
        {Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), QStringLiteral("a")},
        {Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","), QStringLiteral(",")},
        {Qt::Key_O, Qt::ControlModifier, QString(QChar(15)), QStringLiteral("o")},
        {Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(15)), QStringLiteral("O")},
        {Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"), QStringLiteral("é")},
        {Qt::Key_Shift, Qt::ShiftModifier, QString(), QString()},
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        // The cases share one check, so the key code in the message tells which of them failed.
        EXPECT_EQ(keytext::fromEvent(event), c.expected) << "key " << c.key;
    }
}

TEST(ControlEventHooks, AKeyDownThatReturnsTrueKeepsTheKeyFromTheControl) {
    QLineEdit field;
    QStringList downs;
    QStringList ups;
    ControlEvents* events = ControlEvents::of(&field);
    // Asking again for the same control returns the same object, so hooks set through separate
    // calls end up together instead of replacing one another's owner.
    EXPECT_EQ(ControlEvents::of(&field), events);
    events->keyDown = [&](const QString& key) {
        downs.append(key);
        return key == QStringLiteral("x");
    };
    events->keyUp = [&](const QString& key) { ups.append(key); };
    // The hook takes "x", so the field is left with "ab". The release is reported for the taken
    // key too, which is why both lists hold all three keys.
    QTest::keyClicks(&field, QStringLiteral("axb"));
    EXPECT_EQ(field.text(), QStringLiteral("ab"));
    EXPECT_EQ(downs, QStringList({"a", "x", "b"}));
    EXPECT_EQ(ups, QStringList({"a", "x", "b"}));

    // The last argument marks the release as an auto-repeat, which a held key can produce many
    // times over. The count stays at 3 because such releases are not passed to keyUp.
    QKeyEvent repeatedRelease(QEvent::KeyRelease, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"), true);
    QCoreApplication::sendEvent(&field, &repeatedRelease);
    EXPECT_EQ(ups.size(), 3);
}

// Select All is the Edit menu's, not a typed letter: a text field selects its text even when the key
// function takes the key, which still hears of it. Other taken keys, and a list, stay untouched.
TEST(ControlEventHooks, SelectAllTakenByTheKeyDownStillSelectsAFieldsText) {
    QLineEdit field(QStringLiteral("35"));
    QComboBox box;
    box.setEditable(true);
    box.setEditText(QStringLiteral("50"));
    QListWidget list;
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.addItems({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    QStringList downs;
    // One hook that takes every key is set on all three controls, so whatever still happens to a
    // control's text or selection happens in spite of the hook.
    for (QWidget* control :
         {static_cast<QWidget*>(&field), static_cast<QWidget*>(&box), static_cast<QWidget*>(&list)})
        ControlEvents::of(control)->keyDown = [&](const QString& key) {
            downs.append(key);
            return true;
        };

    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(downs, QStringList({"a", "a", "a"}));
    EXPECT_EQ(field.selectedText(), QStringLiteral("35"));
    EXPECT_EQ(box.lineEdit()->selectedText(), QStringLiteral("50"));
    // Ctrl+A would select both rows of a list in extended selection mode; that none is selected
    // shows that the key really was withheld.
    EXPECT_TRUE(list.selectedItems().isEmpty());

    field.deselect();
    QTest::keyClick(&field, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field.text(), QStringLiteral("35"));
}

TEST(ControlEventHooks, FocusLostIgnoresTheControlsOwnPopups) {
    QLineEdit field;
    int lost = 0;
    ControlEvents::of(&field)->focusLost = [&] { ++lost; };
    // Qt gives this reason when a pop-up such as the context menu takes the focus. The user has
    // not left the field then, so whatever is done on leaving it must not run yet.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(&field, &popup);
    EXPECT_EQ(lost, 0);
    QFocusEvent away(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(&field, &away);
    EXPECT_EQ(lost, 1);
}

// A press taken by the MouseDown function never reaches the control; its release goes to MouseUp.
// A press let through reaches the control, and MouseUp hears nothing of its release.
TEST(ControlEventHooks, ReleaseIsReportedOnlyAfterATakenPress) {
    QPushButton button(QStringLiteral("Press"));
    button.resize(100, 30);
    QSignalSpy clicks(&button, &QPushButton::clicked);
    // The hook reads this variable by reference, so changing it later switches the same hook from
    // taking presses to letting them through.
    bool take = true;
    QList<QPoint> releases;
    ControlEvents* events = ControlEvents::of(&button);
    events->mouseDown = [&](int, int) { return take; };
    events->mouseUp = [&](int x, int y) { releases.append(QPoint(x, y)); };

    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 12));
    // A click needs both press and release to reach the button, so no click means that the press
    // was withheld.
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(releases, QList<QPoint>{QPoint(10, 12)});

    take = false;
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 12));
    EXPECT_EQ(clicks.count(), 1);
    // Still the single release from the first click: the second one belonged to a press that the
    // button itself received.
    EXPECT_EQ(releases.size(), 1);
}

// --- Lists ------------------------------------------------------------------------------------------------

TEST(ColumnWidths, PercentagesPixelsAndTheRest) {
    // Columns without a width share what is left: 48% of 700 is 336, 4% is 28, and the third
    // column gets 700 - 336 - 28 = 336.
    EXPECT_EQ(columnWidthsFor(QStringLiteral("48%,4%"), 3, 700), QList<int>({336, 28, 336}));
    EXPECT_EQ(columnWidthsFor(QStringLiteral("100%"), 1, 635), QList<int>({635}));
    // A pixel width is kept even when it is wider than the list.
    EXPECT_EQ(columnWidthsFor(QStringLiteral("900"), 1, 635), QList<int>({900}));
    // Spaces around an entry do not matter, and a star stands for the rest: 600 - 100 - 300 = 200.
    EXPECT_EQ(columnWidthsFor(QStringLiteral("100, *,50%"), 3, 600), QList<int>({100, 200, 300}));
    EXPECT_EQ(columnWidthsFor(QString(), 2, 300), QList<int>({150, 150}));
    // The percentages add up to 120 of 100 pixels. They are not scaled down, and the remaining
    // column gets 0 rather than -20.
    EXPECT_EQ(columnWidthsFor(QStringLiteral("80%,40%"), 3, 100), QList<int>({80, 40, 0}));
}

// Gives each test its own shown list of three columns and three rows, from Tag0 = v0 to Tag2 = v2.
// The tests rely on the row height of 20 and on the widths set here.
class ListBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        list.setColumnCount(3);
        list.setHeaderLabels({QStringLiteral("Tag"), QStringLiteral("="), QStringLiteral("Value")});
        list.setDefaultRowHeight(20);
        list.setColumnWidths(QStringLiteral("48%,4%"));
        for (int row = 0; row < 3; ++row)
            list.addTopLevelItem(new QTreeWidgetItem(
                {QStringLiteral("Tag%1").arg(row), QStringLiteral("="), QStringLiteral("v%1").arg(row)}));
        list.resize(400, 200);
        list.show();
        // Lets the layout run, so that row positions and column widths are final before a test
        // reads them.
        QCoreApplication::processEvents();
    }
    // Returns the point in the list's own coordinates, which rowFromXY() and columnFromXY() take.
    // visualRect() answers in viewport coordinates, which start below the header and inside the
    // frame. Tests that click on the viewport therefore map the point back.
    QPoint cellCentre(int row, int column) const {
        const QRect cell = list.visualRect(list.model()->index(row, column));
        return list.viewport()->mapTo(&list, cell.center());
    }
    ListBox list;
};

TEST(ListBoxColumns, WithoutWidthsTheColumnsShareTheList) {
    ListBox list;
    list.setColumnCount(2);
    list.resize(300, 100);
    list.show();
    QCoreApplication::processEvents();
    // The columns divide the viewport, not the 300 pixels of the widget, because a frame takes
    // some of that width.
    const int half = list.viewport()->width() / 2;
    EXPECT_EQ(list.header()->sectionSize(0), half);
    EXPECT_EQ(list.header()->sectionSize(1), half);
}

TEST_F(ListBoxTest, RowHeightColumnWidthsAndCellsByPosition) {
    EXPECT_EQ(list.visualItemRect(list.topLevelItem(1)).height(), 20);
    const int width = list.viewport()->width();
    EXPECT_EQ(list.header()->sectionSize(0), qRound(width * 0.48));
    EXPECT_EQ(list.header()->sectionSize(1), qRound(width * 0.04));
    // The percentages must be applied again to the new viewport width, not just once when they are
    // set.
    list.resize(600, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(list.header()->sectionSize(0), qRound(list.viewport()->width() * 0.48));

    const QPoint cell = cellCentre(2, 1);
    EXPECT_EQ(list.rowFromXY(cell.x(), cell.y()), 2);
    EXPECT_EQ(list.columnFromXY(cell.x(), cell.y()), 1);
    // Three rows of 20 pixels end well above y = 190, so there is no row there. The column depends
    // on x alone and is still found.
    EXPECT_EQ(list.rowFromXY(cell.x(), 190), -1);
    EXPECT_EQ(list.columnFromXY(cell.x(), 190), 1);
}

TEST_F(ListBoxTest, CellPressedThatReturnsTrueKeepsTheRowUnselected) {
    QList<QPoint> pressed;
    list.cellPressed = [&](int row, int column, int, int) {
        // The recorded points hold the column as x and the row as y, so QPoint(0, 1) below means
        // row 1, column 0.
        pressed.append(QPoint(column, row));
        // Takes presses outside column 1: the first click, in column 0, must select nothing, while
        // the second, in column 1, goes through and selects the row.
        return column != 1;
    };
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                      list.viewport()->mapFrom(&list, cellCentre(1, 0)));
    EXPECT_EQ(pressed, QList<QPoint>{QPoint(0, 1)});
    EXPECT_TRUE(list.selectedItems().isEmpty());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                      list.viewport()->mapFrom(&list, cellCentre(1, 1)));
    EXPECT_EQ(list.selectedItems(), QList<QTreeWidgetItem*>{list.topLevelItem(1)});
}

TEST_F(ListBoxTest, EditingACellReportsItsKeysAndItsEnd) {
    QStringList keys;
    QList<QPoint> ended;
    list.cellKeyDown = [&](int, int, const QString& key) {
        keys.append(key);
        return key == QString(QChar(9)); // Tab is taken over: the edit goes on
    };
    list.cellAction = [&](int row, int column) { ended.append(QPoint(column, row)); };

    list.editCell(1, 2);
    // Item views make the editor a child of their viewport, so it can be found there while the
    // edit is open.
    auto* editor = list.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("v1"));
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_TRUE(ended.isEmpty());
    // Sets the text directly instead of typing it, so that the recorded keys stay just Tab and
    // Return.
    editor->setText(QStringLiteral("new"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the list ends the edit once the key is through
    EXPECT_EQ(keys, QStringList({QString(QChar(9)), QString(QChar(13))}));
    // The end is reported once, for row 1 and column 2. The Tab that was taken over has added
    // nothing, and the new text has been stored in the item.
    EXPECT_EQ(ended, QList<QPoint>{QPoint(2, 1)});
    EXPECT_EQ(list.topLevelItem(1)->text(2), QStringLiteral("new"));
}

// A list can go while one of its cells is edited, or while Qt has yet to delete the editor of an
// ended edit (it may do so only as the list itself goes, after the list's own part is gone): the
// editor's going must not reach back into the list.
TEST(ListBoxEditing, AListTakenDownWithItsEditorOpenOrAwaitingDeletion) {
    for (const bool ended : {true, false}) {
        SCOPED_TRACE(ended ? "ended edit" : "open edit");
        auto* list = new ListBox;
        list->setColumnCount(2);
        list->setColumnType(1, ListBox::CellType::TextField);
        list->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("Title"), QStringLiteral("Море")}));
        list->show();
        list->editCell(0, 1);
        // A QPointer becomes null when its object is deleted, so the editor's end can be checked
        // afterwards without touching freed memory.
        QPointer<QLineEdit> editor = list->viewport()->findChild<QLineEdit*>();
        ASSERT_FALSE(editor.isNull());
        if (ended) {
            QTest::keyClick(editor, Qt::Key_Return);
            // Delivers only queued calls. The deletion that Qt has scheduled for the editor is a
            // different kind of event and stays pending, which gives the state wanted here: the
            // edit ended, the editor still alive.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // the list ends the edit
            ASSERT_FALSE(list->editedCell().isValid());
            ASSERT_FALSE(editor.isNull());
        } else {
            ASSERT_TRUE(list->editedCell().isValid());
        }
        // Deleting the list takes its viewport and the editor inside it along, in both states.
        delete list;
        EXPECT_TRUE(editor.isNull());
    }
}

TEST_F(ListBoxTest, PaintCellTextDrawsInPlaceOfTheList) {
    QList<QPoint> painted;
    list.paintCellText = [&](QPainter* g, int row, int column, int x, int y) {
        painted.append(QPoint(column, row));
        EXPECT_GT(x, 0);
        EXPECT_GT(y, 0);
        // Holds for row 2 as well, which starts 40 pixels down, so x and y are measured from the
        // cell's own corner and not from the viewport's.
        EXPECT_LT(y, 20);
        g->drawText(x, y, QStringLiteral("?"));
        return true;
    };
    // Grabbing paints the viewport at once, so the hook has run for the visible cells before the
    // checks below.
    list.viewport()->grab();
    EXPECT_TRUE(painted.contains(QPoint(0, 0)));
    EXPECT_TRUE(painted.contains(QPoint(2, 2)));
}

// --- Anchoring ------------------------------------------------------------------------------------------

TEST(Anchoring, ControlsStretchOrMoveWithTheEdgesTheyAreAnchoredTo) {
    // A control anchored to both opposite edges stretches by the growth, one anchored to the far
    // edge alone moves by it, and otherwise it stays. With growth 50 by 10, all four edges give
    // 150 by 50 at the same place; right and bottom alone give the same size at (70, 40).
    const QRect designed(20, 30, 100, 40);
    const QSize growth(50, 10);
    EXPECT_EQ(anchoredRect(designed, Qt::LeftEdge | Qt::TopEdge, growth), designed);
    EXPECT_EQ(anchoredRect(designed, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge, growth),
              QRect(20, 30, 150, 50));
    EXPECT_EQ(anchoredRect(designed, Qt::RightEdge | Qt::BottomEdge, growth), QRect(70, 40, 100, 40));
    EXPECT_EQ(anchoredRect(designed, Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge, growth),
              QRect(20, 40, 150, 40));
}

TEST(Anchoring, ContainerPlacesItsControlsAgainWhenItIsResized) {
    QWidget container;
    container.resize(300, 200);
    // Both values are passed as functions, so they can be asked for again at each placing. The
    // origin (10, 10) is subtracted from designed positions, and the growth is zero while the
    // container has its designed size of 300 by 200.
    DesignedGeometry geometry(
        &container, [] { return QPoint(10, 10); }, [&] { return container.size() - QSize(300, 200); });
    QWidget fixed(&container);
    QWidget stretched(&container);
    geometry.place(&fixed, QRect(20, 20, 50, 20));
    geometry.place(&stretched, QRect(20, 50, 200, 100),
                   Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    // Placed at once, before the container is shown: (20, 20) less the origin gives (10, 10).
    // Without edges given, the control keeps its place and size.
    EXPECT_EQ(fixed.geometry(), QRect(10, 10, 50, 20));
    // Qt holds back the resize event of a hidden widget, so the container has to be visible for
    // the resize below to take effect.
    container.show();
    container.resize(340, 260);
    QCoreApplication::processEvents();
    EXPECT_EQ(fixed.geometry(), QRect(10, 10, 50, 20));
    // The container grew by 40 by 60, so 200 by 100 becomes 240 by 160, while the corner (20, 50)
    // less the origin stays at (10, 40).
    EXPECT_EQ(stretched.geometry(), QRect(10, 40, 240, 160));
}

// A row keeps its text inside itself and above its grid line, whether the style or the paint hook
// draws it: the underscores of a name never vanish, also beside letters of another script, which
// a fallback font with a taller line draws.
TEST(ListBoxRows, UnderscoresBesideOtherScriptsStayInTheRowAndAboveItsGridLine) {
    for (const bool gridLines : {false, true})
        for (const bool hooked : {false, true})
            for (const bool bold : {false, true}) {
                SCOPED_TRACE(gridLines ? "grid lines" : "no grid lines");
                SCOPED_TRACE(hooked ? "text drawn around the paint hook" : "text drawn by the style");
                SCOPED_TRACE(bold ? "bold" : "regular");
                ListBox list;
                if (hooked)
                    list.paintCellText = [](QPainter*, qint64, qint64, qint64, qint64) { return false; };
                list.setColumnCount(1);
                list.setHeaderHidden(true);
                list.setGridLinesShown(gridLines);
                QPalette palette = list.palette();
                palette.setColor(QPalette::Base, Qt::white);
                palette.setColor(QPalette::Text, Qt::black);
                list.setPalette(palette);
                auto* item = new QTreeWidgetItem({QStringLiteral("____写真____")});
                QFont font = list.font();
                font.setBold(bold);
                item->setFont(0, font);
                // Rows are as tall as the first one, which holds Latin letters only.
                list.addTopLevelItem(new QTreeWidgetItem({QStringLiteral("FileName")}));
                list.addTopLevelItem(item);
                list.resize(200, 100);
                list.show();
                QCoreApplication::processEvents();
                const QRect row = list.visualItemRect(item);
                // Where the first underscores stand, before the other script's letters.
                const int underscores = QFontMetrics(font).horizontalAdvance(QStringLiteral("___"));
                const QImage picture = list.viewport()->grab().toImage();
                int lowestDark = -1;
                for (int y = row.top(); y <= row.bottom(); ++y)
                    for (int x = row.left(); x < row.left() + underscores; ++x)
                        if (qGray(picture.pixel(x * picture.width() / list.viewport()->width(),
                                                y * picture.height() / list.viewport()->height())) < 100)
                            lowestDark = y;
                EXPECT_GE(lowestDark, row.top()) << "the underscores are hidden";
                EXPECT_LE(lowestDark, gridLines ? row.bottom() - 1 : row.bottom());
            }
}

// A disabled list greys its text as the style does.
TEST(ListBoxRows, ADisabledListDrawsItsTextInThePalettesDisabledColour) {
    ListBox list;
    list.setColumnCount(1);
    list.setHeaderHidden(true);
    QPalette palette = list.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::red);
    list.setPalette(palette);
    list.addTopLevelItem(new QTreeWidgetItem({QStringLiteral("██████")}));
    list.resize(200, 100);
    list.show();
    list.setEnabled(false);
    QCoreApplication::processEvents();
    const QImage picture = list.viewport()->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height() / 4; ++y)
        for (int x = 0; x < picture.width() / 2; ++x)
            colours.insert(picture.pixel(x, y) & 0xFFFFFF);
    EXPECT_TRUE(colours.contains(0xFF0000));
    EXPECT_FALSE(colours.contains(0x000000));
}
