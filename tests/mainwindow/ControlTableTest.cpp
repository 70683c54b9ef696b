/*
 * Compares a newly built main window with the table that expectedControls() gives for it, then
 * checks settings the table has no column for, the menu actions and the order in which Tab moves
 * the focus. The table's rows point at the window's own controls, so they are made from a living
 * window and used while it lives. The first test sends each row through the same helpers, which
 * find out by casting what a control is and skip checks that don't concern it. The focus test uses
 * the same table, sorted by tab number within each page. In each test the WindowTestApp is made
 * before the window and so outlives it.
 */
#include "app/Toolbar1.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/ListBox.h"
#include "platform/RadioButton.h"
#include "texts/AppTexts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace windowtest;

namespace {

// Each cast gives null for a control of another class, and the null becomes false. Combo boxes and
// popup menus are both QComboBoxes, so they must also differ in being editable: an editable box
// passes only as ComboBox, one that is not only as PopupMenu. The static_cast there is reached
// only after the dynamic_cast to its left has succeeded.
bool isKind(QWidget* control, Kind kind) {
    switch (kind) {
    case Kind::Label:
        return qobject_cast<QLabel*>(control);
    case Kind::TextField:
        return qobject_cast<QLineEdit*>(control);
    case Kind::TextArea:
        return qobject_cast<QPlainTextEdit*>(control);
    case Kind::ComboBox:
        return dynamic_cast<ComboBox*>(control) && static_cast<QComboBox*>(control)->isEditable();
    case Kind::PopupMenu:
        return dynamic_cast<PopupMenu*>(control) && !static_cast<QComboBox*>(control)->isEditable();
    case Kind::CheckBox:
        return qobject_cast<QCheckBox*>(control);
    case Kind::RadioButton:
        return dynamic_cast<RadioButton*>(control);
    case Kind::PushButton:
        return qobject_cast<QPushButton*>(control);
    case Kind::ListBox:
        return qobject_cast<ListBox*>(control);
    case Kind::TabPanel:
        return qobject_cast<QTabWidget*>(control);
    case Kind::Toolbar:
        return qobject_cast<Toolbar1*>(control);
    }
    // Reached only by a value that has no case above. With no default case, a compiler that warns
    // about switches can point out a Kind added later.
    return false;
}

// Pages count from 1, as in the table: a control anywhere inside the tab at index 1 gives 2. The
// result 0 means that the control lies on no page, as with the file list and the tab panel itself.
int pageOf(Window1& window, QWidget* control) {
    for (int page = 0; page < window.TabPanel1->count(); ++page)
        if (window.TabPanel1->widget(page)->isAncestorOf(control))
            return page + 1;
    return 0;
}

// The text a control shows of its own: a label's text, a box's or button's caption, a field's text.
QString captionOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* field = qobject_cast<QLineEdit*>(control))
        return field->text();
    if (auto* area = qobject_cast<QPlainTextEdit*>(control))
        return area->toPlainText();
    // For an editable box this is the text in its field, otherwise the text of the current row,
    // which is empty while no row is chosen.
    if (auto* box = qobject_cast<QComboBox*>(control))
        return box->currentText();
    // List boxes and the tab panel end here, so their rows in the table need an empty caption.
    return QString();
}

// An invalid colour in the table means that the control has none of its own. A label with a valid
// one is compared with that colour alone and returns early, because a widget given its own palette
// carries WA_SetPalette and would fail the check for it further down.
void expectColours(QWidget* control, const ExpectedControl& expected) {
    const QPalette palette = control->palette();
    if (expected.kind == Kind::Label && expected.colour.isValid()) {
        EXPECT_EQ(palette.color(QPalette::WindowText), expected.colour);
        return;
    }
    // Everything else keeps the palette: in this light appearance that is black text, on white in fields.
    EXPECT_FALSE(control->testAttribute(Qt::WA_SetPalette));
    if (expected.kind == Kind::Label) {
        EXPECT_EQ(palette.color(QPalette::WindowText), QColor(Qt::black));
    }
    if (expected.kind == Kind::TextField || expected.kind == Kind::TextArea) {
        EXPECT_EQ(palette.color(QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(palette.color(QPalette::Text), QColor(Qt::black));
    }
}

// Each block applies to one family of controls and passes over the others, so any control can be
// handed in. The button block also takes push buttons, which are never checked unless made
// checkable.
void expectEmptyInput(QWidget* control, const ExpectedControl& expected) {
    if (auto* box = qobject_cast<QComboBox*>(control)) {
        EXPECT_EQ(box->count(), 0);
        EXPECT_EQ(box->currentIndex(), -1);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        EXPECT_FALSE(button->isChecked());
    }
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        // The limit comes from the table, which therefore needs the right number for each text
        // field; no other kind of control has its maxLength looked at.
        EXPECT_EQ(field->maxLength(), expected.maxLength);
        EXPECT_FALSE(field->isReadOnly());
        EXPECT_EQ(field->echoMode(), QLineEdit::Normal);
    }
    if (auto* list = qobject_cast<ListBox*>(control)) {
        EXPECT_EQ(list->topLevelItemCount(), 0);
    }
}

// Text fields, text areas, the combo boxes' fields and the own-tags list take no drops.
void expectNoDrops(QWidget* control) {
    if (qobject_cast<QLineEdit*>(control)) {
        EXPECT_FALSE(control->acceptDrops());
    }
    // The viewport is a widget of its own that covers the text and has its own setting for drops,
    // so both are asked.
    if (auto* area = qobject_cast<QPlainTextEdit*>(control)) {
        EXPECT_FALSE(area->acceptDrops());
        EXPECT_FALSE(area->viewport()->acceptDrops());
    }
    // The field inside an editable box is a child widget that the table doesn't list, so it is
    // reached through its box. A box that isn't editable has no line edit and lineEdit() would be
    // null, hence the condition.
    if (auto* box = qobject_cast<QComboBox*>(control); box && box->isEditable()) {
        EXPECT_FALSE(box->lineEdit()->acceptDrops());
    }
}

} // namespace

TEST(MainWindowControls, EveryControlIsMadeAsDesigned) {
    WindowTestApp app;
    Window1 window;
    window.runControlOpenings();
    showAllPages(window);

    const std::vector<ExpectedControl> expected = expectedControls(window);
    QSet<QString> names;
    QMap<Kind, int> kinds;
    for (const ExpectedControl& control : expected) {
        SCOPED_TRACE(control.name);
        // The set drops repeated names while the map counts rows, which lets the totals at the end
        // show up a name listed twice.
        names.insert(QString::fromLatin1(control.name));
        kinds[control.kind] += 1;
        const QList<QWidget*> found = window.findChildren<QWidget*>(QString::fromLatin1(control.name));
        // Stops the test before first() is called on an empty list, and also when two widgets
        // share the name.
        ASSERT_EQ(found.size(), 1);
        ASSERT_EQ(found.first(), control.member);
        QWidget* widget = found.first();
        EXPECT_TRUE(isKind(widget, control.kind));
        EXPECT_EQ(pageOf(window, widget), control.page);
        // The toolbar's row is not compared for place, tab number or caption.
        if (control.kind != Kind::Toolbar) {
            EXPECT_EQ(describe(rectInContent(window, widget)), describe(control.designed));
            // The number is a property set by name. If it was never set, toInt() gives 0, so a
            // missing property looks the same as tab number 0.
            EXPECT_EQ(widget->property("tabIndex").toInt(), control.tab);
            EXPECT_EQ(captionOf(widget), control.caption);
        }
        expectColours(widget, control);
        expectEmptyInput(widget, control);
        expectNoDrops(widget);
        EXPECT_TRUE(widget->isEnabled());
        // isHidden() speaks of the control itself. isVisible() would be false for every control on
        // a page that isn't in front.
        EXPECT_FALSE(widget->isHidden());
        EXPECT_FALSE(widget->font().bold());
        EXPECT_EQ(widget->font().italic(), widget == window.ProcInfo);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // With plain text a label shows characters such as < as they are; QLabel's default
            // would guess whether a text is rich text.
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_FALSE(label->wordWrap());
        }
    }
    // The counts by kind below also add up to 101, so rows and distinct names agree. Adding or
    // removing a control changes this number and the one of its kind.
    EXPECT_EQ(names.size(), 101);
    EXPECT_EQ(kinds[Kind::Label], 43);
    EXPECT_EQ(kinds[Kind::TextField], 16);
    EXPECT_EQ(kinds[Kind::TextArea], 2);
    EXPECT_EQ(kinds[Kind::ComboBox], 14);
    EXPECT_EQ(kinds[Kind::PopupMenu], 7);
    EXPECT_EQ(kinds[Kind::CheckBox], 10);
    EXPECT_EQ(kinds[Kind::RadioButton], 2);
    EXPECT_EQ(kinds[Kind::PushButton], 3);
    EXPECT_EQ(kinds[Kind::ListBox], 2);
    EXPECT_EQ(kinds[Kind::TabPanel], 1);
    EXPECT_EQ(kinds[Kind::Toolbar], 1);
}

TEST(MainWindowControls, FrameTabPanelToolbarAndListsAsDesigned) {
    WindowTestApp app;
    Window1 window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kestrola"));
    EXPECT_EQ(window.objectName(), QStringLiteral("Window1"));

    ASSERT_EQ(window.TabPanel1->count(), 5);
    const QString captions[] = {AppTexts::ltPanelTitle1(), AppTexts::ltPanelTitle2(),
                                AppTexts::ltPanelTitle3(), AppTexts::ltPanelTitle4(),
                                AppTexts::ltPanelTitle5()};
    for (int page = 0; page < 5; ++page) {
        EXPECT_EQ(window.TabPanel1->tabText(page), captions[page]);
    }
    // The loop compares the tabs with the program's own texts; this literal also pins the wording
    // of the first one.
    EXPECT_EQ(window.TabPanel1->tabText(0), QStringLiteral("General Info"));

    EXPECT_EQ(window.Toolbar11->tbProcess->text(), AppTexts::ltProcess());
    EXPECT_EQ(window.Toolbar11->tbStartOver->text(), AppTexts::ltStartOver());
    EXPECT_EQ(window.Toolbar11->ToolItem2->text(), QStringLiteral("Untitled"));
    EXPECT_TRUE(window.toolBarArea(window.Toolbar11) == Qt::TopToolBarArea);

    ListBox* files = window.FileList;
    EXPECT_EQ(files->columnCount(), 1);
    EXPECT_TRUE(files->isHeaderHidden());
    EXPECT_EQ(files->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(files->defaultRowHeight(), 20);
    EXPECT_TRUE(files->showDropIndicator());
    EXPECT_FALSE(files->gridLinesShown());
    // The drop indicator is a separate setting: it is on for this list although the view's own
    // drag and drop is off.
    EXPECT_EQ(files->dragDropMode(), QAbstractItemView::NoDragDrop);
    EXPECT_EQ(files->editTriggers(), QAbstractItemView::NoEditTriggers);

    ListBox* tags = window.EditOwnTags;
    EXPECT_EQ(tags->columnCount(), 3);
    EXPECT_FALSE(tags->isHeaderHidden());
    const QTreeWidgetItem* heading = tags->headerItem();
    EXPECT_EQ(heading->text(0), QStringLiteral("EXIF / IPTC / XMP Tag"));
    EXPECT_EQ(heading->text(1), QStringLiteral("="));
    EXPECT_EQ(heading->text(2), QStringLiteral("Value"));
    // Two widths for three columns: the text names none for the Value column.
    EXPECT_EQ(tags->columnWidths(), QStringLiteral("48%,4%"));
    EXPECT_EQ(tags->defaultRowHeight(), -1);
    EXPECT_EQ(tags->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(tags->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(tags->showDropIndicator());
    EXPECT_TRUE(tags->gridLinesShown());
    // expectNoDrops() has no branch for list boxes, so the own-tags list is checked here, with its
    // viewport.
    EXPECT_FALSE(tags->acceptDrops());
    EXPECT_FALSE(tags->viewport()->acceptDrops());

    for (QPlainTextEdit* area : {window.EditComment, window.EditKeyword}) {
        // Tab leaves the area instead of being typed into the text, which keyboard users need to
        // get past it.
        EXPECT_TRUE(area->tabChangesFocus());
        EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_NE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
    for (QPushButton* button : {window.btnGeotag, window.BtnTitleCase, window.BtnTitleCase1}) {
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
    }
}

// runControlOpenings() is not called here, so these are the values that the constructor leaves.
TEST(MainWindowControls, OwnPropertiesStartAtZeroAndMenuItemsAreFoundByName) {
    WindowTestApp app;
    Window1 window;
    EXPECT_TRUE(window.newSetName.isEmpty());
    EXPECT_EQ(window.popSelectedArtist, 0);
    EXPECT_EQ(window.popSelectedCamera, 0);
    EXPECT_EQ(window.popSelectedGeotag, 0);
    EXPECT_EQ(window.popSelectedKeywords, 0);

    const std::pair<const char*, QAction*> items[] = {
        {"EditMenu", window.EditMenu()},           {"Preferences", window.Preferences()},
        {"FileQuit", window.FileQuit()},           {"About", window.About()},
        {"EditSelectAll", window.EditSelectAll()}, {"UntitledMenu0", window.UntitledMenu0()},
        {"EditClear", window.EditClear()},         {"EditPaste", window.EditPaste()},
        {"EditCopy", window.EditCopy()},           {"EditCut", window.EditCut()},
        {"UntitledMenu1", window.UntitledMenu1()}, {"EditUndo", window.EditUndo()},
    };
    for (const auto& [name, item] : items) {
        SCOPED_TRACE(name);
        ASSERT_NE(item, nullptr);
        // The Edit menu's action is not asked for its object name; its text is checked below
        // instead.
        if (QString::fromLatin1(name) != QStringLiteral("EditMenu")) {
            EXPECT_EQ(item->objectName(), QString::fromLatin1(name));
        }
    }
    EXPECT_EQ(window.EditMenu()->text(), QStringLiteral("&Edit"));
    // On macOS Qt uses these roles to move the actions into the application menu.
    EXPECT_EQ(window.About()->menuRole(), QAction::AboutRole);
    EXPECT_EQ(window.Preferences()->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(window.FileQuit()->menuRole(), QAction::QuitRole);
    EXPECT_TRUE(window.UntitledMenu0()->isSeparator());
}

// Within each page, and on the window itself, the keyboard focus moves in the order of the tab numbers.
TEST(MainWindowControls, TabOrderFollowsTheTabNumbersOnEveryPage) {
    WindowTestApp app;
    Window1 window;
    showAllPages(window);
    QMap<int, QList<const ExpectedControl*>> byPage;
    const std::vector<ExpectedControl> expected = expectedControls(window);
    // Leaves out rows with a negative tab number and controls that Tab can't reach. The lists hold
    // pointers into the table, which stays unchanged until the test ends.
    for (const ExpectedControl& control : expected)
        if (control.tab >= 0 && (control.member->focusPolicy() & Qt::TabFocus))
            byPage[control.page].append(&control);

    for (auto page = byPage.begin(); page != byPage.end(); ++page) {
        QList<const ExpectedControl*> order = page.value();
        // Only the order of the numbers counts, so gaps between them do no harm.
        std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->tab < b->tab; });
        // Compares neighbours: three controls make two pairs, and a page with a single control
        // makes none.
        for (int i = 1; i < order.size(); ++i) {
            SCOPED_TRACE(std::string(order[i - 1]->name) + " -> " + order[i]->name);
            QWidget* from = order[i - 1]->member;
            QWidget* next = from->nextInFocusChain();
            // The focus chain holds every widget of the window, also those that take no focus and
            // the inner parts of a control. The walk skips parts of the control it left and
            // whatever Tab passes by. It doesn't ask for visibility, so pages behind the front one
            // can be checked too.
            while (from->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus))
                next = next->nextInFocusChain();
            QWidget* to = order[i]->member;
            // The focus may land on the control, on a part inside it, such as the field of an
            // editable box, or on the widget it names as its focus proxy.
            EXPECT_TRUE(next == to || to->isAncestorOf(next) || to->focusProxy() == next);
        }
    }
    EXPECT_EQ(byPage[0].size(), 2); // the file list, then the tab panel
    EXPECT_EQ(byPage[5].size(), 1);
}
