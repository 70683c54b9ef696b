// The toolbar's Process and Start over, and the saving of the preferences on a change of page.

#include "app/Toolbar1.h"
#include "mainwindow/ListBox.h"
#include "mainwindow/RadioButton.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/Folders.h"
#include "preview/winDrawer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace windowtest;

namespace {

class ToolbarActions : public OpenedWindowTest {
  protected:
    void beforeOpening() override {
        prefsFile = platform::preferencesFile(QStringLiteral("kst-prefs.ini"));
        app.last10artists = {QStringLiteral("Ann")};
    }

    void SetUp() override {
        OpenedWindowTest::SetUp();
        app.processBatchStandIn = [this] {
            batchRuns += 1;
            prefsSavedBeforeTheRun = QFile::exists(prefsFile);
        };
    }

    QList<QPointer<winDrawer>> openPreviews(int count) {
        QList<QPointer<winDrawer>> previews;
        for (int i = 0; i < count; ++i) {
            previews << new winDrawer(QStringLiteral("p%1.jpg").arg(i));
            previews.last()->show();
        }
        return previews;
    }

    static int stillOpen(const QList<QPointer<winDrawer>>& previews) {
        int open = 0;
        for (const auto& preview : previews)
            open += preview && preview->isVisible() ? 1 : 0;
        return open;
    }

    void press(QAction* item) {
        window->Toolbar11->widgetForAction(item)->setFocus();
        QTest::mouseClick(window->Toolbar11->widgetForAction(item), Qt::LeftButton);
    }

    void clickPage(int page) {
        QTabBar* tabs = window->TabPanel1->findChild<QTabBar*>();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(page).center());
    }

    QString prefsFile;
    int batchRuns = 0;
    bool prefsSavedBeforeTheRun = false;
};

} // namespace

TEST_F(ToolbarActions, ProcessClosesThePreviewsSavesThePreferencesAndStartsTheRun) {
    const auto previews = openPreviews(3);
    ASSERT_FALSE(QFile::exists(prefsFile));
    press(window->Toolbar11->tbProcess);
    EXPECT_EQ(stillOpen(previews), 0);
    EXPECT_EQ(batchRuns, 1);
    EXPECT_TRUE(prefsSavedBeforeTheRun);
    // What the preferences file holds is the application object's: the recent values among it.
    app.last10artists.clear();
    app.Preferences(QStringLiteral("R"));
    EXPECT_EQ(app.last10artists, QStringList{QStringLiteral("Ann")});
}

TEST_F(ToolbarActions, EveryItemIsRefusedWhileABatchRuns) {
    const auto previews = openPreviews(2);
    app.theFiles = {QStringLiteral("/p/a.jpg")};
    window->showFileList();
    app.isProcessing = true;
    for (QAction* item :
         {window->Toolbar11->tbProcess, window->Toolbar11->tbStartOver, window->Toolbar11->ToolItem2})
        press(item);
    EXPECT_EQ(stillOpen(previews), 2);
    EXPECT_EQ(batchRuns, 0);
    EXPECT_FALSE(QFile::exists(prefsFile));
    EXPECT_EQ(app.theFiles.size(), 1);
}

TEST_F(ToolbarActions, TheThirdItemOnlyClosesThePreviews) {
    const auto previews = openPreviews(2);
    app.theFiles = {QStringLiteral("/p/a.jpg")};
    press(window->Toolbar11->ToolItem2);
    EXPECT_EQ(stillOpen(previews), 0);
    EXPECT_EQ(batchRuns, 0);
    EXPECT_FALSE(QFile::exists(prefsFile));
    EXPECT_EQ(app.theFiles.size(), 1);
}

// Start over clears what one batch writes and keeps what the user is likely to reuse.
TEST_F(ToolbarActions, StartOverResetsTheFormAndKeepsCaptionArtistCopyrightOwnTagsAndMenus) {
    Window1& w = *window;
    app.theFiles = {QStringLiteral("/p/a.jpg")};
    w.showFileList();
    const auto previews = openPreviews(1);
    w.EditCaption->setText(QStringLiteral("Beach"));
    w.EditArtist->setEditText(QStringLiteral("Ann"));
    w.EditCopyright->setEditText(QStringLiteral("(c) Ann"));
    w.EditOwnTags->topLevelItem(0)->setText(0, QStringLiteral("Rating"));
    w.EditOwnTags->topLevelItem(0)->setText(2, QStringLiteral("5"));
    w.PopupMenuDates->setCurrentIndex(5); // the EXIF date field
    w.EditEXIFdate->setEditText(QStringLiteral("DateTimeOriginal"));
    w.EditFilenamePattern->setEditText(QStringLiteral("%Y"));
    w.CheckBoxRename->setChecked(true);
    w.EditComment->setPlainText(QStringLiteral("note"));
    w.CheckBoxOverwrite->setChecked(false);
    for (QLineEdit* field : {w.EditYear, w.EditMonth, w.EditDay, w.EditHour, w.EditMinute, w.EditSecond,
                             w.EditSubSecond, w.EditDay1, w.EditHour1, w.EditMinute1, w.EditSecond1,
                             w.EditSubSecond1, w.GeoLatitude, w.GeoLongitude, w.GeoElevation})
        field->setText(QStringLiteral("1"));
    w.CheckBoxCreateDate->setChecked(false);
    w.CheckBoxCreateDateFile->setChecked(true);
    w.CheckBoxModifyDateFile->setChecked(true);
    w.RadioAppend->setChecked(true);
    w.EditKeyword->setPlainText(QStringLiteral("sea"));
    w.CheckBoxAddress->setChecked(true);
    for (ComboBox* box : {w.CameraMake, w.CameraModel, w.EditExtraInfo, w.LensMake, w.LensModel,
                          w.LensFocalMin, w.LensFocalMax, w.LensApertureFMin, w.LensApertureFMax})
        box->setEditText(QStringLiteral("9"));
    for (PopupMenu* presets :
         {w.PopupMenuArtist, w.PopupMenuKeywords, w.PopupMenuGeotag, w.PopupMenuCamera}) {
        presets->addItems({QStringLiteral("one"), QStringLiteral("two")});
        presets->setCurrentIndex(presets->count() - 1);
    }
    w.popSelectedArtist = 1;
    w.PopupMenuRemove->setCurrentIndex(0);
    w.TabPanel1->setCurrentIndex(3);

    press(w.Toolbar11->tbStartOver);

    EXPECT_EQ(stillOpen(previews), 0);
    EXPECT_TRUE(app.theFiles.isEmpty());
    EXPECT_EQ(w.FileList->topLevelItem(0)->text(0), App::ltDragFiles());
    EXPECT_EQ(w.ProcInfo->text(), QString());
    for (ComboBox* box :
         {w.EditDocname, w.EditFilenamePattern, w.EditEXIFdate, w.CameraMake, w.CameraModel, w.EditExtraInfo,
          w.LensMake, w.LensModel, w.LensFocalMin, w.LensFocalMax, w.LensApertureFMin, w.LensApertureFMax})
        EXPECT_EQ(box->currentText(), QString()) << box->objectName().toStdString();
    for (QLineEdit* field : {w.EditYear, w.EditMonth, w.EditDay, w.EditHour, w.EditMinute, w.EditSecond,
                             w.EditSubSecond, w.EditDay1, w.EditHour1, w.EditMinute1, w.EditSecond1,
                             w.EditSubSecond1, w.GeoLatitude, w.GeoLongitude, w.GeoElevation})
        EXPECT_EQ(field->text(), QString()) << field->objectName().toStdString();
    EXPECT_EQ(w.EditComment->toPlainText(), QString());
    EXPECT_EQ(w.EditKeyword->toPlainText(), QString());
    for (QCheckBox* ticked : {w.CheckBoxOverwrite, w.CheckBoxCreateDate, w.CheckBoxPreserve})
        EXPECT_TRUE(ticked->isChecked()) << ticked->objectName().toStdString();
    for (QCheckBox* unticked :
         {w.CheckBoxAutoFill1, w.CheckBoxRename, w.CheckBoxAutoFill, w.CheckBoxCreateDateFile,
          w.CheckBoxModifyDateFile, w.CheckBoxRemove, w.CheckBoxAddress})
        EXPECT_FALSE(unticked->isChecked()) << unticked->objectName().toStdString();
    EXPECT_TRUE(w.RadioReplace->isChecked());
    EXPECT_FALSE(w.RadioAppend->isChecked());
    for (PopupMenu* presets :
         {w.PopupMenuArtist, w.PopupMenuKeywords, w.PopupMenuGeotag, w.PopupMenuCamera}) {
        EXPECT_EQ(presets->currentIndex(), -1);
        EXPECT_EQ(presets->count(), 4); // the separator, the save row and the two added
    }
    EXPECT_EQ(w.popSelectedArtist, 1);

    EXPECT_EQ(w.EditCaption->text(), QStringLiteral("Beach"));
    EXPECT_EQ(w.EditArtist->currentText(), QStringLiteral("Ann"));
    EXPECT_EQ(w.EditCopyright->currentText(), QStringLiteral("(c) Ann"));
    EXPECT_EQ(w.EditOwnTags->topLevelItem(0)->text(0), QStringLiteral("Rating"));
    EXPECT_EQ(w.EditOwnTags->topLevelItem(0)->text(2), QStringLiteral("5"));
    EXPECT_EQ(w.EditArtist->count(), 1); // the recent values stay
    EXPECT_EQ(w.PopupMenuDates->currentIndex(), 5);
    EXPECT_EQ(app.useDate, 5);
    EXPECT_EQ(w.TabPanel1->currentIndex(), 3);
    EXPECT_EQ(batchRuns, 0);
}

TEST_F(ToolbarActions, StartOverKeepsTheRemovalAndTheDateSource) {
    window->PopupMenuRemove->setCurrentIndex(2);
    window->PopupMenuDates->setCurrentIndex(4);
    press(window->Toolbar11->tbStartOver);
    EXPECT_EQ(window->PopupMenuRemove->currentIndex(), 2);
    EXPECT_EQ(app.removeData, 2);
    EXPECT_EQ(window->PopupMenuDates->currentIndex(), 4);
    EXPECT_EQ(app.useDate, 4);
}

TEST_F(ToolbarActions, EveryChangeOfPageSavesThePreferences) {
    for (int page : {1, 2, 3, 4, 0}) {
        QFile::remove(prefsFile);
        clickPage(page);
        EXPECT_EQ(window->TabPanel1->currentIndex(), page);
        EXPECT_TRUE(QFile::exists(prefsFile)) << page;
    }
}

TEST_F(ToolbarActions, WithARemovalChosenTheWindowStaysOnItsFirstPage) {
    window->PopupMenuRemove->setCurrentIndex(1);
    clickPage(3);
    EXPECT_EQ(window->TabPanel1->currentIndex(), 0);
    EXPECT_TRUE(QFile::exists(prefsFile));
    window->PopupMenuRemove->setCurrentIndex(0);
    clickPage(3);
    EXPECT_EQ(window->TabPanel1->currentIndex(), 3);
}
