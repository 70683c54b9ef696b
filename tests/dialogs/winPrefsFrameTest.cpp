/*
 * These tests drive the live preferences dialog through its widgets and check its layout, window
 * frame, Tab order, ways of closing, menu and mouse wheel handling. Most of them show it with the
 * fixture's open() and then read its controls directly. The two about closing and the menu go
 * through app.Preferences_Action() instead: they first queue a lambda with ModalSeam, which acts
 * on the dialog while it is shown, and check the results once the call has returned. PrefsFrame is
 * an alias of the shared fixture, so these tests get a suite name of their own.
 */
#include "app/MenuBar1.h"
#include "dialogs/PrefsDialogTestSupport.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/ChoiceBox.h"
#include "platform/ListBox.h"
#include "platform/ModalSeam.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

using platform::ModalSeam;

namespace {

using PrefsFrame = PrefsDialogTest;

// Maps the control's top left corner into winPrefsContent, so the menu bar above the content does
// not shift the result. mapTo() needs the content widget to be an ancestor of the control.
QRect inContent(const winPrefs* dialog, const QWidget* control) {
    const QWidget* content = dialog->findChild<QWidget*>(QStringLiteral("winPrefsContent"));
    return QRect(control->mapTo(content, QPoint(0, 0)), control->size());
}

} // namespace

TEST_F(PrefsFrame, EveryControlIsThereAtItsDesignedPlace) {
    open();
    // Despite its name the list is compared as a set below, so the order in which the controls are
    // created is not checked.
    const QStringList order{
        "PushButton1",      "PushButton2",      "TabPanel1",        "prefDate1",     "Label1",
        "Label2",           "prefDate2",        "Label3",           "prefDate3",     "Label4",
        "Label5",           "prefDate4",        "prefDate5",        "Label6",        "Label7",
        "prefDate6",        "prefDate7",        "Label8",           "prefSeq1",      "Label9",
        "Label10",          "prefSeq2",         "Label11",          "prefSeq3",      "Label12",
        "Label13",          "prefSeq4",         "prefSeq5",         "Label14",       "Label15",
        "prefSeq7",         "Label16",          "Label17",          "prefSeq8",      "Label18",
        "prefDigits",       "GroupBox1",        "prefGeoLongitude", "StaticText20",  "StaticText19",
        "prefGeoLatitude",  "GroupBox2",        "chkAlwAdrbook",    "prefSeq6",      "Label19",
        "prefOwnEXIF",      "prefExiftoolTags", "Label20",          "GroupBox3",     "StaticText21",
        "EditPathExiftool", "Label21",          "EditPathFfmpeg",   "Label22",       "EditPathLibraw",
        "selectExif",       "selectMpeg",       "selectRaw",        "prefFilterTags"};
    QStringList made;
    for (QWidget* control : dialog->findChildren<QWidget*>())
        if (order.contains(control->objectName()))
            made << control->objectName();
    // The count catches a name used by two controls, which the set comparison alone would merge
    // into one.
    EXPECT_EQ(made.size(), order.size());
    EXPECT_EQ(QSet<QString>(made.begin(), made.end()), QSet<QString>(order.begin(), order.end()));

    // One control of each container, at the place it was designed at (window coordinates).
    const std::pair<QWidget*, QRect> places[] = {
        {dialog->PushButton1, {590, 404, 90, 20}},       {dialog->TabPanel1, {20, 22, 660, 362}},
        {dialog->prefDate1, {63, 106, 250, 20}},         {dialog->prefSeq8, {398, 281, 250, 20}},
        {dialog->prefDigits, {594, 306, 54, 20}},        {dialog->prefOwnEXIF, {368, 138, 292, 226}},
        {dialog->prefExiftoolTags, {40, 161, 292, 203}},
    };
    for (const auto& [control, designed] : places) {
        // indexOf() gives -1 for a control whose direct parent is not a page, and then the page
        // shown stays as it is.
        const int page = dialog->TabPanel1->indexOf(control->parentWidget());
        if (page >= 0)
            dialog->TabPanel1->setCurrentIndex(page);
        // Lets the events of the page switch run before the position is measured.
        QCoreApplication::processEvents();
        EXPECT_EQ(inContent(dialog, control), designed) << control->objectName().toStdString();
    }
    // Here the page is chosen by hand instead of being looked up from the control's parent.
    dialog->TabPanel1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(inContent(dialog, dialog->prefGeoLatitude), QRect(157, 104, 163, 22));
    EXPECT_EQ(inContent(dialog, dialog->selectRaw), QRect(491, 328, 149, 20));
}

TEST_F(PrefsFrame, FrameTitleMenuAndPages) {
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Untitled"));
    // Only the hints the dialog asks for are checked, not what a window manager makes of them.
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->findChild<QWidget*>(QStringLiteral("winPrefsContent"))->size(), winPrefs::DesignedSize);

    auto* bar = dialog->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    // The same action object is expected, not an equal one: the dialog shows the Edit menu of the
    // shared menu bar, without a copy of its own.
    EXPECT_EQ(bar->actions().first(), MenuBar1Instance()->EditMenuItem()->menuAction());
    EXPECT_EQ(dialog->Preferences(), MenuBar1Instance()->Child(QStringLiteral("Preferences")));

    EXPECT_EQ(dialog->TabPanel1->currentIndex(), 0);
    const QStringList captions{"File Rename settings", "Various other settings", "EXIF / IPTC / XMP Tags"};
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(dialog->TabPanel1->tabText(page), captions.at(page));
    EXPECT_EQ(dialog->Label9->text(), QStringLiteral("\nEXIF image numbers search order"));
    EXPECT_EQ(dialog->Label20->text(), QStringLiteral("-->"));
    for (QPushButton* select : {dialog->selectExif, dialog->selectMpeg, dialog->selectRaw})
        EXPECT_EQ(select->text(), QStringLiteral("Select ..."));

    // The contacts group is never shown and never takes the focus.
    dialog->TabPanel1->setCurrentIndex(1);
    // isVisible() is also false for a control on a page that is not shown. The page is therefore
    // switched first, and GroupBox1 and GroupBox3 being visible proves that GroupBox2 is hidden
    // itself.
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog->GroupBox2->isVisible());
    EXPECT_FALSE(dialog->chkAlwAdrbook->isVisible());
    EXPECT_TRUE(dialog->GroupBox1->isVisible());
    EXPECT_TRUE(dialog->GroupBox3->isVisible());
}

TEST_F(PrefsFrame, TabFollowsTheDesignedOrderWithinAPageThenCancelAndSave) {
    open();
    // Returns the names of the controls reached by pressing Tab the given number of times; the
    // starting control is not in the list. Losing the focus shows up as "(no focus)" instead of a
    // null dereference.
    const auto walk = [](QWidget* from, int steps) {
        focus(from);
        QStringList visited;
        for (int i = 0; i < steps; ++i) {
            pressTab();
            const QWidget* now = QApplication::focusWidget();
            visited << (now ? now->objectName() : QStringLiteral("(no focus)"));
        }
        return visited;
    };
    EXPECT_EQ(walk(dialog->prefDate7, 4), (QStringList{"prefSeq1", "prefSeq2", "prefSeq3", "prefSeq4"}));
    EXPECT_EQ(walk(dialog->prefDigits, 2), (QStringList{"PushButton2", "PushButton1"}));
    dialog->TabPanel1->setCurrentIndex(1);
    // The walk passes from the latitude straight to EditPathExiftool, so the hidden chkAlwAdrbook
    // is skipped.
    EXPECT_EQ(walk(dialog->prefGeoLongitude, 8),
              (QStringList{"prefGeoLatitude", "EditPathExiftool", "EditPathFfmpeg", "EditPathLibraw",
                           "selectExif", "selectMpeg", "selectRaw", "PushButton2"}));
    dialog->TabPanel1->setCurrentIndex(2);
    EXPECT_EQ(walk(dialog->prefOwnEXIF, 3),
              (QStringList{"prefExiftoolTags", "prefFilterTags", "PushButton2"}));
}

// Escape, Return and the window manager's close leave the dialog open; Cancel closes it. Asking for
// the dialog while it is shown brings it forward instead of showing a second one.
TEST_F(PrefsFrame, OnlySaveAndCancelCloseTheModalDialog) {
    // Set near the end of the lambda: a failed ASSERT leaves only the lambda, so this flag shows
    // that its checks were reached.
    bool checked = false;
    ModalSeam::queueAnswer([&](QDialog* shown) {
        auto* prefs = qobject_cast<winPrefs*>(shown);
        ASSERT_NE(prefs, nullptr);
        QTest::keyClick(prefs->prefDate1, Qt::Key_Escape);
        EXPECT_TRUE(prefs->isVisible()) << "Escape";
        QTest::keyClick(prefs->prefDate1, Qt::Key_Return);
        EXPECT_TRUE(prefs->isVisible()) << "Return";
        focus(prefs->PushButton1);
        QTest::keyClick(prefs->PushButton1, Qt::Key_Return);
        QTest::keyClick(prefs->PushButton1, Qt::Key_Enter);
        EXPECT_TRUE(prefs->isVisible()) << "Return on Save";
        QCloseEvent byWindowManager; // as the window system delivers it, not as QWidget::close() does
        QCoreApplication::sendEvent(prefs->windowHandle(), &byWindowManager);
        QCoreApplication::processEvents();
        EXPECT_TRUE(prefs->isVisible()) << "closed by the window manager";

        // A nested call while the dialog is up: it must return true, keep the same instance and
        // add no second showing.
        EXPECT_TRUE(app.Preferences_Action());
        EXPECT_EQ(winPrefsInstance(), prefs);
        EXPECT_EQ(ModalSeam::showings().size(), 1);
        checked = true;
        // Cancel comes last because it closes the dialog on which the checks above depend.
        click(prefs->PushButton2);
    });
    const QByteArray before = fileBytes();
    EXPECT_TRUE(app.Preferences_Action());
    EXPECT_TRUE(checked);
    ASSERT_EQ(ModalSeam::showings().size(), 1);
    EXPECT_EQ(ModalSeam::showings().first().className, QStringLiteral("winPrefs"));
    EXPECT_EQ(fileBytes(), before); // Return never pressed Save
}

// The shared menu works in the dialog: its editing commands act on the focused field, and Exit (here by
// its shortcut) closes the dialog and quits.
TEST_F(PrefsFrame, ItsMenuEditsTheFocusedFieldAndExitClosesIt) {
    // Recorded inside the lambda, right after the shortcut, so that a dialog closed later by other
    // means does not count.
    bool closedByExit = false;
    ModalSeam::queueAnswer([&](QDialog* shown) {
        auto* prefs = qobject_cast<winPrefs*>(shown);
        ASSERT_NE(prefs, nullptr);
        prefs->TabPanel1->setCurrentIndex(1);
        focus(prefs->prefGeoLatitude);
        // Select All has to come before Cut, since cutting without a selection would leave the
        // text in place.
        prefs->EditSelectAll()->trigger();
        prefs->EditCut()->trigger();
        EXPECT_EQ(prefs->prefGeoLatitude->text(), QString());
        EXPECT_TRUE(prefs->isVisible());
        QTest::keyClick(prefs->prefGeoLatitude, Qt::Key_Q, Qt::ControlModifier);
        closedByExit = !prefs->isVisible();
    });
    const QByteArray before = fileBytes();
    app.Preferences_Action();
    EXPECT_TRUE(closedByExit);
    // The emptied latitude must not reach the file: leaving through Exit does not save.
    EXPECT_EQ(fileBytes(), before);
}

// A wheel notch over any pop-up of any page, turned as the desktop turns it, changes nothing while
// the pop-up has no focus, and takes no focus.
TEST_F(PrefsFrame, TheWheelOverAnyUnfocusedPopupChangesNothing) {
    open();
    int popups = 0;
    for (int page = 0; page < dialog->TabPanel1->count(); ++page) {
        dialog->TabPanel1->setCurrentIndex(page);
        QCoreApplication::processEvents();
        for (ChoiceBox* popup : dialog->TabPanel1->widget(page)->findChildren<ChoiceBox*>()) {
            if (!popup->isVisible())
                continue;
            SCOPED_TRACE(popup->objectName().toStdString());
            ++popups;
            // The focus goes back to Cancel before each pop-up, so the one under the wheel never
            // has it and any theft of focus is noticed.
            focus(dialog->PushButton2);
            const int row = popup->currentIndex();
            for (const int notches : {-1, 1})
                windowtest::turnWheel(popup, notches);
            EXPECT_EQ(popup->currentIndex(), row);
            EXPECT_TRUE(dialog->PushButton2->hasFocus());
        }
    }
    // Keeps the test from passing when the loop finds too little: seven date places, eight number
    // places and prefDigits make 16.
    EXPECT_EQ(popups, 16);
}

TEST_F(PrefsFrame, TheWheelChangesOnlyTheFocusedPopup) {
    open();
    // Sends one notch towards the user, an angle delta of -120, straight to the middle of the
    // widget.
    const auto roll = [](QWidget* target) {
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &wheel);
    };
    focus(dialog->prefDate1);
    roll(dialog->prefDate3);
    // The default settings open prefDate3 on row 2, so 2 means unchanged. The focused prefDate1
    // starts on row 0, and the same notch moves it to row 1.
    EXPECT_EQ(dialog->prefDate3->currentIndex(), 2);
    EXPECT_TRUE(dialog->prefDate1->hasFocus());
    roll(dialog->prefDate1);
    EXPECT_EQ(dialog->prefDate1->currentIndex(), 1);
}
