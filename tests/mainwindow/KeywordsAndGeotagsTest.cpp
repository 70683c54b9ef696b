// The keyword field with its case buttons and choices, the map button and the (hidden) contacts menu.

#include "mainwindow/WindowTestSupport.h"
#include "platform/ModalSeam.h"
#include "platform/RadioButton.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace windowtest;
using platform::ModalSeam;

namespace {

// Works the keyword field, its case buttons and its Replace and Append choices, then the map
// button and the contacts menu, on the tab page at index 2. The "remove all keywords" box links
// the keyword tests: ticking it empties and greys the field, and leaving the field with text or
// pressing a choice unticks it. Real mouse clicks are used where the control can take them, and
// direct calls or setters where it is greyed out or hidden. The map test queues its dialog's
// answer before the click that opens it.
class KeywordsAndGeotags : public OpenedWindowTest {
  protected:
    void SetUp() override {
        // The base class goes first, since the next line already uses the window.
        OpenedWindowTest::SetUp();
        window->TabPanel1->setCurrentIndex(2);
    }
    QString keywords() const { return window->EditKeyword->toPlainText(); }
};

} // namespace

TEST_F(KeywordsAndGeotags, LeavingTheFieldSortsTheKeywordsAndTakesBackTheRemoval) {
    window->CheckBoxRemove->setChecked(true);
    // Ticking the removal has disabled the field, but a setter still works on a disabled widget.
    // The text mixes both separators: ";" and "," each split, and the sorted result is joined with
    // ", ".
    window->EditKeyword->setPlainText(QStringLiteral("sun; beach,sea"));
    leave(window->EditKeyword);
    EXPECT_EQ(keywords(), QStringLiteral("beach, sea, sun"));
    EXPECT_FALSE(window->CheckBoxRemove->isChecked());
    EXPECT_TRUE(window->EditKeyword->isEnabled());
}

TEST_F(KeywordsAndGeotags, CaseButtonsSortFirstThenConvertTheWholeList) {
    window->EditKeyword->setPlainText(QStringLiteral("paris; new york"));
    // "paris; new york" is sorted to "new york, paris" and then converted, which gives "New York,
    // Paris".
    QTest::mouseClick(window->BtnTitleCase, Qt::LeftButton);
    EXPECT_EQ(keywords(), QStringLiteral("New York, Paris"));
    QTest::mouseClick(window->BtnTitleCase1, Qt::LeftButton);
    EXPECT_EQ(keywords(), QStringLiteral("new york, paris"));

    // Nothing to convert: the removal stays chosen.
    window->CheckBoxRemove->setChecked(true);
    // Ticking the removal emptied the field, so this click finds no text and, unlike leaving a
    // filled field, does not untick the box.
    QTest::mouseClick(window->BtnTitleCase, Qt::LeftButton);
    EXPECT_EQ(keywords(), QString());
    EXPECT_TRUE(window->CheckBoxRemove->isChecked());
}

// A press on Replace or Append takes back the removal and goes on to choose the button.
TEST_F(KeywordsAndGeotags, ChoosingReplaceOrAppendTakesBackTheRemoval) {
    window->CheckBoxRemove->setChecked(true);
    // The handler is called directly because the ticked removal disables the button, and Qt gives
    // a disabled button no press. False lets the press carry on to the button.
    EXPECT_FALSE(window->RadioAppend_MouseDown(window->RadioAppend, 5, 5));
    EXPECT_FALSE(window->CheckBoxRemove->isChecked());
    window->CheckBoxRemove->setChecked(true);
    EXPECT_FALSE(window->RadioReplace_MouseDown(window->RadioReplace, 5, 5));
    EXPECT_FALSE(window->CheckBoxRemove->isChecked());

    // The removal is off by now, so a real click gets through. It aims near the left edge, 8
    // pixels in at half height, because QTest's default, the middle of a wide button, can miss the
    // indicator and its label.
    QTest::mouseClick(window->RadioAppend, Qt::LeftButton, {}, QPoint(8, window->RadioAppend->height() / 2));
    EXPECT_TRUE(window->RadioAppend->isChecked());
    EXPECT_FALSE(window->RadioReplace->isChecked());
}

// With "or remove all keywords" ticked, Replace and Append are greyed out: a click on either is no
// choice and takes nothing back.
TEST_F(KeywordsAndGeotags, ClicksOnTheGreyedReplaceAndAppendChangeNothing) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::mouseClick(window->CheckBoxRemove, Qt::LeftButton, {},
                      QPoint(8, window->CheckBoxRemove->height() / 2));
    // The clicks below mean something only if this tick took effect, so a miss ends the test.
    ASSERT_TRUE(window->CheckBoxRemove->isChecked());
    for (RadioButton* greyed : {window->RadioAppend, window->RadioReplace}) {
        SCOPED_TRACE(greyed->objectName().toStdString());
        ASSERT_FALSE(greyed->isEnabled());
        QTest::mouseClick(greyed, Qt::LeftButton, {}, QPoint(8, greyed->height() / 2));
        // The second button's pass needs the removal still ticked after the first click.
        EXPECT_TRUE(window->CheckBoxRemove->isChecked());
        EXPECT_FALSE(greyed->isChecked());
        EXPECT_FALSE(greyed->isEnabled());
    }
}

TEST_F(KeywordsAndGeotags, TheGeotagButtonShowsTheMapModally) {
    // The answer must be queued first: the click does not return until the modal dialog has
    // closed.
    ModalSeam::queueAnswer(ModalSeam::pressButton(QStringLiteral("BtnCancel3")));
    QTest::mouseClick(window->btnGeotag, Qt::LeftButton);
    // The count is asserted because the next lines index the first showing.
    ASSERT_EQ(ModalSeam::showings().size(), 1);
    EXPECT_EQ(ModalSeam::showings()[0].className, QStringLiteral("winGeodata"));
    EXPECT_TRUE(ModalSeam::showings()[0].answered);
}

// Linux has no contacts: the menu says so, stays closed and hidden, and access is off.
TEST_F(KeywordsAndGeotags, TheContactsMenuHasNoContactsOnLinux) {
    // Access is switched on first, so that finding it off at the end shows that building the menu
    // did it.
    app.alwAdrbook = true;
    window->buildPopAdrBook();
    ASSERT_EQ(window->PopupMenuAdrBook->count(), 1);
    EXPECT_EQ(window->PopupMenuAdrBook->itemText(0), QStringLiteral("No access to contacts"));
    EXPECT_EQ(window->PopupMenuAdrBook->currentIndex(), 0);
    EXPECT_FALSE(window->PopupMenuAdrBook->isEnabled());
    EXPECT_FALSE(window->PopupMenuAdrBook->isVisible());
    EXPECT_FALSE(app.alwAdrbook);
}

TEST_F(KeywordsAndGeotags, AContactsAddressReplacesThePosition) {
    PopupMenu* contacts = window->PopupMenuAdrBook;
    // Built normally, the menu holds just the "No access to contacts" row, so it is filled by
    // hand: row 0 is the prompt, row 1 the separator and row 2 the contact.
    contacts->clear();
    contacts->addItem(App::ltSelContact());
    contacts->addSeparator();
    contacts->addItem(QStringLiteral("Doe, Jane -- Main Street 1, Springfield USA"));
    window->PopupMenuGeotag->addItems({QStringLiteral("Home"), QStringLiteral("Work")});
    window->PopupMenuGeotag->setCurrentIndex(window->PopupMenuGeotag->findText(QStringLiteral("Work")));
    for (QLineEdit* coordinate : {window->GeoLatitude, window->GeoLongitude, window->GeoElevation})
        coordinate->setText(QStringLiteral("1"));

    // Choosing the prompt is no contact: the address box stays unticked and the latitude keeps its
    // "1".
    contacts->setCurrentIndex(0);
    EXPECT_FALSE(window->CheckBoxAddress->isChecked());
    EXPECT_EQ(window->GeoLatitude->text(), QStringLiteral("1"));

    // The contact's address takes over: the chosen "Work" is deselected, leaving index -1, and the
    // three coordinates are emptied.
    contacts->setCurrentIndex(2);
    EXPECT_TRUE(window->CheckBoxAddress->isChecked());
    EXPECT_EQ(window->PopupMenuGeotag->currentIndex(), -1);
    for (QLineEdit* coordinate : {window->GeoLatitude, window->GeoLongitude, window->GeoElevation})
        EXPECT_EQ(coordinate->text(), QString());
}
