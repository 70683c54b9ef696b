/*
 * Checks the shared menu bar, the toolbar and the picture loader through Qt's own objects. Menu
 * entries are looked up by object name with Child() and triggered, so the path runs from the
 * QAction to the App handler or to the focused field. MenuBar1Instance() gives the same bar on
 * repeated calls, while each toolbar is built by its own test. The modal handlers need their
 * answers queued before the trigger.
 */
#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/PictureAssets.h"
#include "app/Toolbar1.h"
#include "mainwindow/Startup.h"
#include "platform/ModalSeam.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(MenuBar, EntriesInOrderWithCaptionsAndShortcuts) {
    // One expected menu entry. An empty text stands for a separator, and an empty shortcut means
    // that the entry has none.
    struct Entry {
        const char* name;
        QString text;
        const char* shortcut;
    };
    const Entry expected[] = {
        {"EditUndo", QStringLiteral("&Undo"), "Ctrl+Z"},
        {"UntitledMenu1", QString(), ""},
        {"EditCut", QStringLiteral("Cu&t"), "Ctrl+X"},
        {"EditCopy", QStringLiteral("&Copy"), "Ctrl+C"},
        {"EditPaste", QStringLiteral("&Paste"), "Ctrl+V"},
        {"EditClear", QStringLiteral("&Delete"), ""},
        {"UntitledMenu0", QString(), ""},
        {"EditSelectAll", QStringLiteral("Select &All"), "Ctrl+A"},
        {"About", App::ltAbout(), ""},
        {"FileQuit", QStringLiteral("E&xit"), "Ctrl+Q"},
        {"Preferences", App::ltMenuPrefs(), ""},
    };
    MenuBar1* bar = MenuBar1Instance();
    EXPECT_EQ(MenuBar1Instance(), bar);
    EXPECT_EQ(bar->EditMenuItem()->title(), QStringLiteral("&Edit"));
    EXPECT_EQ(bar->EditMenuItem()->objectName(), QStringLiteral("EditMenu"));
    const QList<QAction*> actions = bar->EditMenuItem()->actions();
    // Must stop the test on a mismatch, because the loop indexes both lists up to 10.
    ASSERT_EQ(actions.size(), 11);
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(actions[i]->objectName(), QString::fromLatin1(expected[i].name));
        // UntitledMenu1 and UntitledMenu0 have an empty text in the table and must therefore be
        // separators; their text is not compared.
        EXPECT_EQ(actions[i]->isSeparator(), expected[i].text.isEmpty());
        if (!actions[i]->isSeparator()) {
            EXPECT_EQ(actions[i]->text(), expected[i].text);
        }
        // A QKeySequence made from an empty string is empty, so this one comparison also proves
        // that entries such as EditClear have no shortcut.
        EXPECT_EQ(actions[i]->shortcut(), QKeySequence(QString::fromLatin1(expected[i].shortcut)));
        EXPECT_TRUE(actions[i]->isVisible());
    }
    EXPECT_EQ(App::ltAbout(), QStringLiteral("About Kestrola..."));
    EXPECT_EQ(App::ltMenuPrefs(), QStringLiteral("Preferences..."));
}

TEST(MenuBar, AboutAndPreferencesReachTheirHandlersByName) {
    App app;
    app.setMenuBar(MenuBar1Instance());
    // The entries are triggered below instead of calling About_Action() and Preferences_Action(),
    // so the test fails if this binding does not connect an entry's name to its handler.
    BindMenuHandlers();
    platform::ModalSeam::reset();
    // Answers are used in the order queued: the first belongs to the about window, the second to
    // the preferences dialog.
    platform::ModalSeam::queueAnswer(platform::ModalSeam::pressButton(QStringLiteral("PushButton1")));
    platform::ModalSeam::queueAnswer(
        platform::ModalSeam::pressButton(QStringLiteral("PushButton2"))); // Cancel
    MenuBar1Instance()->Child(QStringLiteral("About"))->trigger();
    MenuBar1Instance()->Child(QStringLiteral("Preferences"))->trigger();
    // Both handlers open a modal window (the about window and the preferences dialog).
    EXPECT_EQ(platform::ModalSeam::showings().size(), 2);
    EXPECT_EQ(platform::ModalSeam::pendingAnswers(), 0);
}

TEST(MenuBar, EditCommandsActOnTheFocusedField) {
    QLineEdit field;
    field.setText(QStringLiteral("hello"));
    field.show();
    // A Qt widget gets the keyboard focus only in the active window, so the window is activated
    // before setFocus(). The assertion after it stops the test if the focus did not arrive, as the
    // edit entries would then have no field to act on.
    QApplication::setActiveWindow(&field);
    field.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &field);
    // The three commands build on each other: EditClear deletes the selection made here, and
    // EditUndo brings back the text that was deleted.
    MenuBar1Instance()->Child(QStringLiteral("EditSelectAll"))->trigger();
    EXPECT_EQ(field.selectedText(), QStringLiteral("hello"));
    MenuBar1Instance()->Child(QStringLiteral("EditClear"))->trigger();
    EXPECT_TRUE(field.text().isEmpty());
    MenuBar1Instance()->Child(QStringLiteral("EditUndo"))->trigger();
    EXPECT_EQ(field.text(), QStringLiteral("hello"));
}

TEST(Toolbar, ThreeButtonsNamedForTheWindowHandler) {
    Toolbar1 toolbar;
    const QList<QAction*> items = toolbar.actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], toolbar.tbProcess);
    EXPECT_EQ(items[1], toolbar.tbStartOver);
    EXPECT_EQ(items[2], toolbar.ToolItem2);
    // The two named buttons are pinned without regard to letter case, ToolItem2 exactly.
    EXPECT_EQ(toolbar.tbProcess->objectName().toLower(), QStringLiteral("tbprocess"));
    EXPECT_EQ(toolbar.tbStartOver->objectName().toLower(), QStringLiteral("tbstartover"));
    EXPECT_EQ(toolbar.ToolItem2->objectName(), QStringLiteral("ToolItem2"));
    EXPECT_EQ(toolbar.tbProcess->text(), QStringLiteral("Process"));
    EXPECT_EQ(toolbar.tbStartOver->text(), QStringLiteral("Start over"));
    EXPECT_EQ(toolbar.ToolItem2->text(), QStringLiteral("Untitled"));
    EXPECT_FALSE(toolbar.tbProcess->icon().isNull());
    EXPECT_FALSE(toolbar.tbStartOver->icon().isNull());
    // A button without a picture is expected here, and it is still enabled like the other two.
    EXPECT_TRUE(toolbar.ToolItem2->icon().isNull());
    for (QAction* item : items)
        EXPECT_TRUE(item->isEnabled());

    // The spy must be connected before the trigger, or the signal would be missed. Its first
    // argument tells a receiver which button was pressed.
    QSignalSpy pressed(&toolbar, &Toolbar1::Pressed);
    toolbar.tbStartOver->trigger();
    ASSERT_EQ(pressed.size(), 1);
    EXPECT_EQ(pressed[0][0].value<QAction*>(), toolbar.tbStartOver);
}

TEST(PictureAssets, EachAssetIsLoadedOnceWithThreeResolutions) {
    // The count is taken as a difference, since pictures loaded earlier in the same process are
    // already in it. The first call adds one and the second adds none.
    const int before = pictureassets::loadCount();
    const QIcon first = iconrondklein();
    const QIcon again = iconrondklein();
    EXPECT_EQ(pictureassets::loadCount(), before + 1);
    // Equal cache keys mean that both icons share the same data, not just the same look.
    EXPECT_EQ(first.cacheKey(), again.cacheKey());
    EXPECT_EQ(first.availableSizes().size(), 3);
    EXPECT_FALSE(iconrond().isNull());
    // A picture that does not exist gives an empty optional, which a caller can tell from a loaded
    // icon.
    EXPECT_FALSE(pictureassets::load(QStringLiteral(":/assets"), QStringLiteral("missing")).has_value());
}
