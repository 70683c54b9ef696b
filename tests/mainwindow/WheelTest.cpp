// The mouse wheel over the window's pop-up menus and combo boxes.

#include "mainwindow/WindowTestSupport.h"
#include "platform/ListBox.h"
#include "platform/PresetEntry.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace windowtest;

namespace {

class Wheel : public OpenedWindowTest {
  protected:
    void beforeOpening() override {
        for (QStringList* recent :
             {&app.last10docnames, &app.last10artists, &app.last10copyrights, &app.last10EditEXIFdates,
              &app.last10FilenamePatterns, &app.last10CameraMakes, &app.last10CameraModels,
              &app.last10EditExtraInfos, &app.last10LensMakes, &app.last10LensModels,
              &app.last10LensFocalMins, &app.last10LensFocalMaxs, &app.last10LensApertureFMins,
              &app.last10LensApertureFMaxs})
            *recent = {QStringLiteral("Первый"), QStringLiteral("第二")};
    }

    void SetUp() override {
        OpenedWindowTest::SetUp();
        // The preset menus take their rows from the presets; here each has two.
        for (PopupMenu* presets : {window->PopupMenuArtist, window->PopupMenuKeywords,
                                   window->PopupMenuGeotag, window->PopupMenuCamera})
            presets->addItems({QStringLiteral("Ann"), QStringLiteral("Bob")});
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // The shown pop-up menus and combo boxes of one page.
    QList<ChoiceBox*> choiceBoxesOf(int page) {
        window->TabPanel1->setCurrentIndex(page);
        QCoreApplication::processEvents();
        QList<ChoiceBox*> shown;
        for (ChoiceBox* box : window->TabPanel1->widget(page)->findChildren<ChoiceBox*>())
            if (box->isVisible())
                shown << box;
        return shown;
    }
};

} // namespace

// One notch over the removal menu would choose "Remove all EXIF, IPTC and XMP tags" and empty the
// page; over the date source it would empty the date fields; over a combo box it would replace the
// typed text. Unfocused, none of them changes, and the focus stays where it was.
TEST_F(Wheel, OverAnUnfocusedPopUpOrComboBoxItChangesNothing) {
    window->EditCaption->setText(QStringLiteral("Kept 🌊"));
    window->EditYear->setText(QStringLiteral("2024"));
    int boxes = 0;
    for (int page = 0; page < 4; ++page) {
        for (ChoiceBox* box : choiceBoxesOf(page)) {
            SCOPED_TRACE(box->objectName().toStdString());
            ++boxes;
            if (box->isEditable() && box->isEnabled())
                box->setEditText(QStringLiteral("Набрано"));
            const int row = box->currentIndex();
            const QString text = box->currentText();
            window->FileList->setFocus();
            for (const int notches : {-1, 1, -2}) {
                turnWheel(box, notches);
                EXPECT_EQ(box->currentIndex(), row) << notches;
                EXPECT_EQ(box->currentText(), text) << notches;
            }
            EXPECT_TRUE(window->FileList->hasFocus());
        }
    }
    EXPECT_EQ(boxes, 20);
    EXPECT_EQ(app.removeData, RemovalChoice::None);
    EXPECT_EQ(app.useDate, DateSourceChoice::DateFields);
    EXPECT_EQ(window->EditCaption->text(), QStringLiteral("Kept 🌊"));
    EXPECT_EQ(window->EditYear->text(), QStringLiteral("2024"));
}

// The user who has chosen a box with the keyboard still turns through its rows with the wheel.
TEST_F(Wheel, AFocusedPopUpOrComboBoxFollowsIt) {
    window->TabPanel1->setCurrentIndex(1);
    window->PopupMenuDates->setFocus();
    turnWheel(window->PopupMenuDates, -1);
    EXPECT_EQ(window->PopupMenuDates->currentIndex(), 1);
    EXPECT_EQ(app.useDate, DateSourceChoice::BirthTime);

    window->TabPanel1->setCurrentIndex(3);
    window->CameraMake->setFocus();
    turnWheel(window->CameraMake, -1);
    EXPECT_EQ(window->CameraMake->currentText(), QStringLiteral("Первый"));
}
