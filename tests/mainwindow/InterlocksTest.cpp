// The removal menu and the check boxes that empty, close, tick or untick their companions.

#include "mainwindow/WindowTestSupport.h"
#include "platform/RadioButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace windowtest;

namespace {

// Changes the window's removal menu and check boxes through their Qt setters and checks which
// companion controls are emptied, unticked, greyed out or opened again. Nothing is called on the
// handlers directly: a setter that really changes a control's state sets off the reaction, and the
// test then reads the companions. Steps within a test build on the state the earlier ones left, so
// their order matters. The removal test walks one shared list of fields, both for the closed and
// for the reopened state.
class Interlocks : public OpenedWindowTest {
  protected:
    // The removal's fields, in the order it handles them.
    QList<QWidget*> removalFields() const {
        // CheckBoxOverwrite and CheckBoxCreateDate stay out of this list, because a removal leaves
        // them enabled while it closes these nine.
        return {window->CheckBoxAutoFill1, window->EditCaption,   window->CheckBoxRename,
                window->CheckBoxAutoFill,  window->EditDocname,   window->PopupMenuArtist,
                window->EditArtist,        window->EditCopyright, window->EditComment};
    }
};

} // namespace

TEST_F(Interlocks, ARemovalEmptiesAndClosesThePagesFieldsUntilItIsTakenBack) {
    Window1& w = *window;
    // The fields get contents first; one that was empty from the start would pass the later checks
    // even if the removal did nothing.
    w.EditCaption->setText(QStringLiteral("Beach"));
    w.CheckBoxRename->setChecked(true);
    // Rename has to be ticked before this box: without it, the caption's Auto-fill would empty and
    // close the caption, and "Beach" would be gone before the removal starts.
    w.CheckBoxAutoFill1->setChecked(true);
    w.EditArtist->setEditText(QStringLiteral("Ann"));
    w.EditCopyright->setEditText(QStringLiteral("(c) Ann"));
    w.EditComment->setPlainText(QStringLiteral("note"));
    w.PopupMenuArtist->addItems({QStringLiteral("Ann"), QStringLiteral("Bob")});
    w.PopupMenuArtist->setCurrentIndex(w.PopupMenuArtist->findText(QStringLiteral("Bob")));
    // These two start as the opposite of what a removal leaves: unticked and disabled here, ticked
    // and enabled afterwards.
    w.CheckBoxOverwrite->setChecked(false);
    w.CheckBoxCreateDate->setEnabled(false);

    // The menu goes from 1 straight to 2, so the second pass checks that changing the kind of
    // removal keeps the fields closed.
    for (int removal : {1, 2}) {
        SCOPED_TRACE(removal);
        w.PopupMenuRemove->setCurrentIndex(removal);
        // The cast holds only while the menu's rows and the RemovalChoice values keep the same
        // order.
        EXPECT_EQ(app.removeData, static_cast<RemovalChoice>(removal));
        for (QWidget* field : removalFields())
            EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
        EXPECT_EQ(w.EditCaption->text(), QString());
        EXPECT_EQ(w.EditDocname->currentText(), QString());
        EXPECT_EQ(w.EditArtist->currentText(), QString());
        EXPECT_EQ(w.EditCopyright->currentText(), QString());
        EXPECT_EQ(w.EditComment->toPlainText(), QString());
        for (QCheckBox* box : {w.CheckBoxAutoFill1, w.CheckBoxRename, w.CheckBoxAutoFill})
            EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
        // -1 is Qt's index for no choice, so "Bob" is no longer selected.
        EXPECT_EQ(w.PopupMenuArtist->currentIndex(), -1);
        EXPECT_TRUE(w.CheckBoxOverwrite->isChecked());
        EXPECT_TRUE(w.CheckBoxOverwrite->isEnabled());
        EXPECT_TRUE(w.CheckBoxCreateDate->isEnabled());
    }

    // Row 0 reopens the fields but brings nothing back: the caption stays empty instead of
    // "Beach", and Overwrite stays ticked although it was unticked before the removal.
    w.PopupMenuRemove->setCurrentIndex(0);
    EXPECT_EQ(app.removeData, RemovalChoice::None);
    for (QWidget* field : removalFields())
        EXPECT_TRUE(field->isEnabled()) << field->objectName().toStdString();
    EXPECT_EQ(w.EditCaption->text(), QString());
    EXPECT_FALSE(w.CheckBoxRename->isChecked());
    EXPECT_TRUE(w.CheckBoxOverwrite->isChecked());
}

TEST_F(Interlocks, RenameAndAutoFillShareTheDocumentName) {
    Window1& w = *window;
    w.CheckBoxRename->setChecked(true);
    // The name was empty, so ticking Rename supplies this default pattern and ticks Auto-fill as
    // well.
    EXPECT_EQ(w.EditDocname->currentText(), QStringLiteral("%d-%t-%x.%n"));
    EXPECT_TRUE(w.CheckBoxAutoFill->isChecked());
    EXPECT_TRUE(w.EditDocname->isEnabled());

    w.CheckBoxRename->setChecked(false);
    EXPECT_EQ(w.EditDocname->currentText(), QString());
    EXPECT_FALSE(w.CheckBoxAutoFill->isChecked());
    EXPECT_TRUE(w.EditDocname->isEnabled());

    // A name already typed is the pattern.
    w.EditDocname->setEditText(QStringLiteral("%d-trip"));
    w.CheckBoxRename->setChecked(true);
    EXPECT_EQ(w.EditDocname->currentText(), QStringLiteral("%d-trip"));

    // Auto-fill takes the name from each file unless the files are renamed.
    w.CheckBoxAutoFill->setChecked(false);
    // Qt signals only a change of state, so the box is unticked first; ticking a ticked box would
    // run no handler.
    w.CheckBoxAutoFill->setChecked(true);
    EXPECT_TRUE(w.EditDocname->isEnabled());
    EXPECT_EQ(w.EditDocname->currentText(), QStringLiteral("%d-trip"));
    w.CheckBoxRename->setChecked(false);
    w.EditDocname->setEditText(QStringLiteral("Holiday"));
    // Unticking Rename has unticked Auto-fill too, so this is a real change. Without Rename,
    // "Holiday" is dropped and the field closes.
    w.CheckBoxAutoFill->setChecked(true);
    EXPECT_EQ(w.EditDocname->currentText(), QString());
    EXPECT_FALSE(w.EditDocname->isEnabled());
    w.CheckBoxAutoFill->setChecked(false);
    EXPECT_TRUE(w.EditDocname->isEnabled());

    // The caption's Auto-fill follows the same rule.
    w.EditCaption->setText(QStringLiteral("Beach"));
    w.CheckBoxRename->setChecked(true);
    w.CheckBoxAutoFill1->setChecked(true);
    EXPECT_TRUE(w.EditCaption->isEnabled());
    EXPECT_EQ(w.EditCaption->text(), QStringLiteral("Beach"));
    w.CheckBoxAutoFill1->setChecked(false);
    w.CheckBoxRename->setChecked(false);
    // Both boxes are off by now, so this tick meets the caption without Rename, and "Beach" is
    // emptied where it was kept above.
    w.CheckBoxAutoFill1->setChecked(true);
    EXPECT_FALSE(w.EditCaption->isEnabled());
    EXPECT_EQ(w.EditCaption->text(), QString());
}

TEST_F(Interlocks, RemovingAllKeywordsClosesTheFieldAndTheChoice) {
    Window1& w = *window;
    w.EditKeyword->setPlainText(QStringLiteral("sea"));
    w.RadioAppend->setChecked(true);
    w.CheckBoxRemove->setChecked(true);
    EXPECT_EQ(w.EditKeyword->toPlainText(), QString());
    // The list type is spelled out because the controls have different classes, and a plain braced
    // list could not deduce one element type.
    for (QWidget* control : std::initializer_list<QWidget*>{w.EditKeyword, w.RadioAppend, w.RadioReplace})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_FALSE(w.RadioAppend->isChecked());
    EXPECT_FALSE(w.RadioReplace->isChecked());

    w.CheckBoxRemove->setChecked(false);
    for (QWidget* control : std::initializer_list<QWidget*>{w.EditKeyword, w.RadioAppend, w.RadioReplace})
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    // Reopening picks no default and does not restore Append, so both buttons can be unchosen at
    // once.
    EXPECT_FALSE(w.RadioAppend->isChecked());
    EXPECT_FALSE(w.RadioReplace->isChecked());
}

TEST_F(Interlocks, PreservingAndSettingTheModifyDateExcludeEachOther) {
    Window1& w = *window;
    // If Preserve started unticked, the next check would pass without any interlock, so the test
    // stops here.
    ASSERT_TRUE(w.CheckBoxPreserve->isChecked());
    w.CheckBoxModifyDateFile->setChecked(true);
    EXPECT_FALSE(w.CheckBoxPreserve->isChecked());
    w.CheckBoxPreserve->setChecked(true);
    EXPECT_FALSE(w.CheckBoxModifyDateFile->isChecked());
    // The exclusion only unticks: with Preserve off, the modify date is not ticked in its place,
    // and both may be off.
    w.CheckBoxPreserve->setChecked(false);
    EXPECT_FALSE(w.CheckBoxModifyDateFile->isChecked());
}

// Linux cannot set a file's creation date: while that is asked for, the notice says so.
TEST_F(Interlocks, TheFileDateNoticeShowsWhileTheCreateDateIsAskedFor) {
    Window1& w = *window;
    const QString notice =
        QStringLiteral("Linux cannot set a file's creation date. The File Create Date/Time stays as it is.");
    EXPECT_EQ(App::ltSetfileLinux(), notice);
    w.CheckBoxModifyDateFile->setChecked(true);
    EXPECT_EQ(w.lblSetfile->text(), QString());
    w.CheckBoxCreateDateFile->setChecked(true);
    EXPECT_EQ(w.lblSetfile->text(), notice);
    // The notice depends on the create date alone; the modify date neither brings it up nor takes
    // it down.
    w.CheckBoxModifyDateFile->setChecked(false);
    EXPECT_EQ(w.lblSetfile->text(), notice);
    w.CheckBoxCreateDateFile->setChecked(false);
    EXPECT_EQ(w.lblSetfile->text(), QString());

    // The date source that reads the creation date takes the box away, and the notice with it.
    w.CheckBoxCreateDateFile->setChecked(true);
    // The tick just before puts the notice up again, as an empty label would otherwise prove
    // nothing.
    w.PopupMenuDates->setCurrentIndex(1);
    EXPECT_EQ(w.lblSetfile->text(), QString());
}
