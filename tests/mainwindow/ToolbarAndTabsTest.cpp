// The toolbar's Process and Start over, and the saving of the preferences on a change of page.

#include "app/Toolbar1.h"
#include "batch/RunLog.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/ExceptionGuard.h"
#include "platform/Folders.h"
#include "platform/ListBox.h"
#include "platform/ModalSeam.h"
#include "platform/RadioButton.h"
#include "preview/winDrawer.h"
#include "support/ExiftoolReadBack.h"
#include "support/MediaFixtures.h"
#include "support/SmallFileSystem.h"
#include "support/UserInput.h"
#include "support/WholeMessage.h"
#include "texts/MediaFileTypes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

using namespace windowtest;

namespace {

class ToolbarActions : public OpenedWindowTest {
  protected:
    void beforeOpening() override {
        MediaFileTypes::initList();
        MediaFileTypes::build();
        prefsFile = platform::preferencesFile(QStringLiteral("kst-prefs.ini"));
        app.last10artists = {QStringLiteral("Ann")};
        app.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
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

    QString photo(const QString& name) {
        const QString path = QDir(test.environment.folder(QStringLiteral("media"))).filePath(name);
        EXPECT_TRUE(media_fixtures::makeJpeg(path));
        return path;
    }

    // A batch run writes its log; no log means that no run reached a file.
    static bool batchRan() { return QFile::exists(batch::RunLog::path()); }

    QString prefsFile;
};

std::string bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

} // namespace

// The real run: the preferences are on disk before it starts, and it writes the listed photo.
TEST_F(ToolbarActions, ProcessClosesThePreviewsSavesThePreferencesAndRunsTheBatch) {
    const auto previews = openPreviews(3);
    const QString file = photo(QStringLiteral("beach.jpg"));
    app.theFiles = {file};
    window->showFileList();
    window->EditCaption->setText(QStringLiteral("Море 🌊"));
    ASSERT_FALSE(QFile::exists(prefsFile));
    bool prefsSavedBeforeTheRun = false;
    int previewsOpenAtTheStart = -1;
    RunStartProbe probe(app, [&] {
        prefsSavedBeforeTheRun = QFile::exists(prefsFile);
        previewsOpenAtTheStart = stillOpen(previews);
    });

    press(window->Toolbar11->tbProcess);

    EXPECT_TRUE(prefsSavedBeforeTheRun);
    EXPECT_EQ(previewsOpenAtTheStart, 0);
    EXPECT_EQ(exiftool_readback::readTags(file).value("XMP-dc:Description"), QStringLiteral("Море 🌊"));
    EXPECT_TRUE(app.theFiles.isEmpty()); // the run's own end
    EXPECT_FALSE(app.isProcessing);
    // What the preferences file holds is the application object's: the recent values among it.
    app.last10artists.clear();
    app.Preferences(PreferencesAction::Read);
    EXPECT_EQ(app.last10artists, QStringList{QStringLiteral("Ann")});
}

// Lines pasted into the artist become one artist, and so does an artist that holds the joiner of the
// stored recent values: they neither plant a section in the preferences file (here a tool path that
// the next start would run) nor split the value in two.
TEST_F(ToolbarActions, PastedLinesStayOneValueAcrossARestart) {
    struct Case {
        QString pasted;
        QString artist;
    };
    const Case cases[] = {
        {"Jane Doe\n[paths]\n/some/folder/exiftool", "Jane Doe [paths] /some/folder/exiftool"},
        {"John Smith\r\nPhotographer", "John Smith Photographer"},
        {"Jane {|} John", "Jane {|} John"},
    };
    QStringList recent{QStringLiteral("Ann")};
    for (const Case& c : cases) {
        const QString file = photo(QStringLiteral("portrait.jpg"));
        app.theFiles = {file};
        window->showFileList();
        window->EditArtist->setEditText(QString());
        pasteText(window->EditArtist->lineEdit(), c.pasted);
        EXPECT_EQ(window->EditArtist->currentText(), c.artist);

        press(window->Toolbar11->tbProcess);
        EXPECT_EQ(exiftool_readback::readTags(file).value("IFD0:Artist"), c.artist);
        recent.prepend(c.artist);
        app.last10artists.clear();
        app.pathToExiftool.clear();
        app.Preferences(PreferencesAction::Read);
        EXPECT_EQ(app.last10artists, recent);
        EXPECT_EQ(app.pathToExiftool, QStringLiteral("\"/usr/bin/exiftool\""));
        QFile prefs(prefsFile);
        ASSERT_TRUE(prefs.open(QIODevice::ReadOnly));
        EXPECT_EQ(prefs.readAll().count("\n[paths]\n"), 1);
        app.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
        QFile::remove(file);
    }
}

namespace {

// The characters of the text, as the control characters among them show in a failure.
std::string withCodes(const QString& text) {
    std::string shown;
    for (const QChar c : text)
        shown += c.category() == QChar::Other_Control ? "<" + std::to_string(c.unicode()) + ">"
                                                      : QString(c).toStdString();
    return shown;
}

} // namespace

// A control character pasted into a value reaches no file cut or raw: in the artist, the copyright,
// the comment and an own-tag value it becomes a blank (the one-line fields and cells drop the preset
// field separator, code 1), the comment keeps its line break and tab, and EXIF, IPTC and XMP agree.
// The settings file gets no control character and gives the recent values back after a restart.
TEST_F(ToolbarActions, PastedControlCharactersBecomeBlanksInEveryTagAndInTheSettings) {
    struct Case {
        char16_t code;
        bool droppedInOneLine; // else a blank
    };
    const Case cases[] = {{0x00, false}, {0x07, false}, {0x1B, false},
                          {0x7F, false}, {0x9B, false}, {0x01, true}};
    const char* artistTags[] = {"IFD0:Artist", "XMP-pdf:Author", "XMP-dc:Creator", "IPTC:By-line",
                                "ExifIFD:OwnerName"};
    const char* copyrightTags[] = {"IFD0:Copyright", "IPTC:CopyrightNotice", "XMP-dc:Rights"};
    app.exifTags = {QStringLiteral("xmp-dc:source")};
    QTreeWidgetItem* ownTag = window->EditOwnTags->topLevelItem(0);
    ownTag->setText(0, QStringLiteral("XMP-dc:Source"));
    for (const Case& c : cases) {
        const QString code(QChar(c.code));
        SCOPED_TRACE(int(c.code));
        const QString blank = c.droppedInOneLine ? QString() : QStringLiteral(" ");
        const QString file = photo(QStringLiteral("portrait.jpg"));
        app.theFiles = {file};
        window->showFileList();
        window->TabPanel1->setCurrentIndex(0);
        window->EditArtist->setEditText(QString());
        pasteText(window->EditArtist->lineEdit(), "Ann" + code + "Bee");
        window->EditCopyright->setEditText(QString());
        pasteText(window->EditCopyright->lineEdit(), "Studio" + code + "2024");
        window->EditComment->clear();
        pasteText(window->EditComment, "Line" + code + "one\nTwo\tthree");
        window->TabPanel1->setCurrentIndex(4);
        const QModelIndex value = window->EditOwnTags->model()->index(0, 2);
        QTest::mouseClick(window->EditOwnTags->viewport(), Qt::LeftButton, {},
                          window->EditOwnTags->visualRect(value).center());
        ASSERT_EQ(window->EditOwnTags->editedCell(), value);
        QWidget* cell = QApplication::focusWidget();
        qobject_cast<QLineEdit*>(cell)->clear();
        pasteText(cell, "Sea" + code + "side");
        QTest::keyClick(cell, Qt::Key_Return);
        QCoreApplication::processEvents(); // the list ends the edit once the key is done

        press(window->Toolbar11->tbProcess);

        const QString artist = "Ann" + blank + "Bee";
        const QString copyright = "Studio" + blank + "2024";
        const QJsonObject tags = exiftool_readback::readTags(file);
        for (const char* tag : artistTags)
            EXPECT_EQ(withCodes(tags.value(tag).toString()), withCodes(artist)) << tag;
        for (const char* tag : copyrightTags)
            EXPECT_EQ(withCodes(tags.value(tag).toString()), withCodes(copyright)) << tag;
        for (const char* tag : {"ExifIFD:UserComment", "IFD0:XPComment"})
            EXPECT_EQ(withCodes(tags.value(tag).toString()), withCodes("Line one\nTwo\tthree")) << tag;
        EXPECT_EQ(withCodes(tags.value("XMP-dc:Source").toString()), withCodes("Sea" + blank + "side"));

        QFile prefs(prefsFile);
        ASSERT_TRUE(prefs.open(QIODevice::ReadOnly));
        QString controls;
        for (const QChar saved : QString::fromUtf8(prefs.readAll()))
            if (saved.category() == QChar::Other_Control && saved != u'\n')
                controls += saved;
        EXPECT_EQ(withCodes(controls), "");
        app.last10artists.clear();
        app.last10copyrights.clear();
        app.Preferences(PreferencesAction::Read); // as the next start does
        EXPECT_EQ(withCodes(app.last10artists.value(0)), withCodes(artist));
        EXPECT_EQ(withCodes(app.last10copyrights.value(0)), withCodes(copyright));
        QFile::remove(file);
    }
}

TEST_F(ToolbarActions, EveryItemIsRefusedWhileABatchRuns) {
    const auto previews = openPreviews(2);
    app.theFiles = {photo(QStringLiteral("a.jpg"))};
    window->showFileList();
    window->EditCaption->setText(QStringLiteral("Sea"));
    app.isProcessing = true;
    for (QAction* item :
         {window->Toolbar11->tbProcess, window->Toolbar11->tbStartOver, window->Toolbar11->ToolItem2})
        press(item);
    EXPECT_EQ(stillOpen(previews), 2);
    EXPECT_FALSE(batchRan());
    EXPECT_FALSE(QFile::exists(prefsFile));
    EXPECT_EQ(app.theFiles.size(), 1);
    EXPECT_EQ(window->EditCaption->text(), QStringLiteral("Sea"));
}

TEST_F(ToolbarActions, TheThirdItemOnlyClosesThePreviews) {
    const auto previews = openPreviews(2);
    app.theFiles = {photo(QStringLiteral("a.jpg"))};
    window->showFileList();
    window->EditCaption->setText(QStringLiteral("Sea"));
    press(window->Toolbar11->ToolItem2);
    EXPECT_EQ(stillOpen(previews), 0);
    EXPECT_FALSE(batchRan());
    EXPECT_FALSE(QFile::exists(prefsFile));
    EXPECT_EQ(app.theFiles.size(), 1);
}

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
    EXPECT_EQ(app.useDate, DateSourceChoice::Tag);
    EXPECT_EQ(w.TabPanel1->currentIndex(), 3);
    EXPECT_FALSE(batchRan());
}

TEST_F(ToolbarActions, StartOverKeepsTheRemovalAndTheDateSource) {
    window->PopupMenuRemove->setCurrentIndex(2);
    window->PopupMenuDates->setCurrentIndex(4);
    press(window->Toolbar11->tbStartOver);
    EXPECT_EQ(window->PopupMenuRemove->currentIndex(), 2);
    EXPECT_EQ(app.removeData, RemovalChoice::AllRemovable);
    EXPECT_EQ(window->PopupMenuDates->currentIndex(), 4);
    EXPECT_EQ(app.useDate, DateSourceChoice::FolderNames);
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

// A save that fails (a folder stands where the preferences file goes) after a page change is told as
// a notice, and the page change goes on. At Process the run does not start: the user is told once, in
// plain words that no file was changed, and Qt's own code around the handler finishes the press, so
// that whoever else follows it still hears of it.
TEST_F(ToolbarActions, AFailedSaveIsToldOnceAndQtFinishesThePageChangeAndThePress) {
    ASSERT_TRUE(QDir().mkpath(prefsFile));
    QStringList told;
    platform::setUnhandledErrorReporter([&](const QString& what) { told << what; });
    QList<int> pagesHeard;
    QObject::connect(window->TabPanel1, &QTabWidget::currentChanged, [&](int page) { pagesHeard << page; });
    QList<QAction*> pressesHeard;
    QObject::connect(window->Toolbar11, &Toolbar1::Pressed, [&](QAction* item) { pressesHeard << item; });

    clickPage(2);
    EXPECT_EQ(pagesHeard, QList<int>{2});
    EXPECT_EQ(window->TabPanel1->currentIndex(), 2);
    ASSERT_EQ(platform::ModalSeam::showings().size(), 1);
    EXPECT_TRUE(platform::ModalSeam::showings()[0].text.contains(QStringLiteral("kst-prefs.ini")))
        << platform::ModalSeam::showings()[0].text.toStdString();
    EXPECT_TRUE(told.isEmpty());

    app.theFiles = {photo(QStringLiteral("a.jpg"))};
    window->showFileList();
    press(window->Toolbar11->tbProcess);
    EXPECT_EQ(pressesHeard, QList<QAction*>{window->Toolbar11->tbProcess});
    EXPECT_TRUE(told.isEmpty()) << "no unexpected error";
    ASSERT_EQ(platform::ModalSeam::showings().size(), 2);
    const QString atProcess = platform::ModalSeam::showings()[1].text;
    EXPECT_TRUE(atProcess.startsWith(QStringLiteral("Cannot save the preferences file ") + prefsFile + ": "))
        << atProcess.toStdString();
    EXPECT_TRUE(atProcess.endsWith(QStringLiteral("\nThe run did not start: no file was changed.")))
        << atProcess.toStdString();
    EXPECT_FALSE(batchRan()); // nothing is written when the settings could not be saved first
    EXPECT_EQ(app.theFiles.size(), 1);
}

// The user sees the whole message that the settings cannot be saved, a long configuration path and
// all, with OK below it.
TEST_F(ToolbarActions, TheMessageThatTheSettingsCannotBeSavedShowsWholeWithALongConfigurationPath) {
    const QString config = test.environment.folder(
        QStringLiteral("the settings of every program of Ann, kept in a folder with a long name/and within "
                       "it one more such folder, as a backup tool lays them out/and one more"));
    test.environment.setVariable("XDG_CONFIG_HOME", QFile::encodeName(config));
    prefsFile = platform::preferencesFile(QStringLiteral("kst-prefs.ini"));
    ASSERT_TRUE(QDir().mkpath(prefsFile));
    app.theFiles = {photo(QStringLiteral("a.jpg"))};
    window->showFileList();
    QString hidden = QStringLiteral("not shown");
    platform::ModalSeam::queueAnswer([&](QDialog* dialog) {
        hidden = hiddenPartOfMessage(dialog);
        platform::ModalSeam::pressButton(QStringLiteral("PushButton1"))(dialog);
    });

    press(window->Toolbar11->tbProcess);

    ASSERT_EQ(platform::ModalSeam::showings().size(), 1);
    EXPECT_TRUE(
        platform::ModalSeam::showings()[0].text.startsWith("Cannot save the preferences file " + prefsFile));
    EXPECT_EQ(hidden, QString());
    EXPECT_FALSE(batchRan());
}

// With the preferences folder on a full disk, no save puts a cut file over the one there. A page change
// goes on and tells the user once for as long as saves keep failing; Process stops before the run and
// says why each time. Once a save has worked, the next failure is told again.
TEST_F(ToolbarActions, AFullDiskKeepsThePreferencesFileAndPageChangesTellItOnce) {
    SmallFileSystem disk(test.environment.folder(QStringLiteral("small disk")));
    if (!disk.mounted())
        GTEST_SKIP() << "no right to mount a file system here";
    test.environment.setVariable("XDG_CONFIG_HOME", QFile::encodeName(test.environment.folder("small disk")));
    prefsFile = platform::preferencesFile(QStringLiteral("kst-prefs.ini"));
    QStringList reported;
    platform::setUnhandledErrorReporter([&](const QString& what) { reported << what; });
    const auto told = [] { return platform::ModalSeam::showings().size(); };

    clickPage(1);
    const std::string saved = bytesOf(prefsFile);
    ASSERT_NE(saved.find("\nAnn\n"), std::string::npos);
    app.last10artists.prepend(QStringLiteral("Zoë"));
    disk.fill();

    clickPage(2);
    clickPage(3);
    EXPECT_EQ(window->TabPanel1->currentIndex(), 3);
    EXPECT_EQ(bytesOf(prefsFile), saved);
    ASSERT_EQ(told(), 1);
    EXPECT_TRUE(platform::ModalSeam::showings()[0].text.contains(prefsFile))
        << platform::ModalSeam::showings()[0].text.toStdString();

    app.theFiles = {photo(QStringLiteral("a.jpg"))};
    window->showFileList();
    press(window->Toolbar11->tbProcess);
    EXPECT_EQ(bytesOf(prefsFile), saved);
    EXPECT_TRUE(reported.isEmpty()) << "no unexpected error";
    ASSERT_EQ(told(), 2);
    EXPECT_EQ(platform::ModalSeam::showings()[1].text,
              "Cannot save the preferences file " + prefsFile +
                  ": No space left on device\nThe run did not start: no file was changed.");
    EXPECT_FALSE(batchRan());
    EXPECT_EQ(QDir(test.environment.folder("small disk")).entryList(QDir::Files),
              QStringList({QStringLiteral("filler"), QStringLiteral("kst-prefs.ini")}))
        << "no temporary file left";

    disk.makeRoom();
    clickPage(4);
    EXPECT_NE(bytesOf(prefsFile).find("\nZoë{|}Ann\n"), std::string::npos);
    disk.fill();
    clickPage(0);
    EXPECT_EQ(told(), 3);
    EXPECT_NE(bytesOf(prefsFile).find("\nZoë{|}Ann\n"), std::string::npos);
}

// Qt's own menu of the toolbar and the menu bar has one item, which hides Process and Start over.
// A right click on a toolbar button, on the toolbar's empty end or on the menu bar offers no menu.
TEST_F(ToolbarActions, RightClicksOfferNoMenuThatCouldHideTheToolbar) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* processButton = window->Toolbar11->widgetForAction(window->Toolbar11->tbProcess);
    const std::pair<QWidget*, QPoint> places[] = {
        {processButton, processButton->rect().center()},
        {window->Toolbar11, QPoint(window->Toolbar11->width() - 4, window->Toolbar11->height() / 2)},
        {window->menuBar(), QPoint(window->menuBar()->width() - 4, window->menuBar()->height() / 2)}};
    for (const auto& [widget, at] : places) {
        SCOPED_TRACE(widget->metaObject()->className());
        QTest::mousePress(widget, Qt::RightButton, Qt::NoModifier, at);
        // The desktop follows the right button's press with a request for a menu.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QSpontaneKeyEvent::setSpontaneous(&request);
        qApp->notify(widget, &request);
        QTest::mouseRelease(widget, Qt::RightButton, Qt::NoModifier, at);
        QWidget* menu = QApplication::activePopupWidget();
        EXPECT_EQ(menu, nullptr);
        if (menu)
            menu->close();
    }
    EXPECT_TRUE(window->Toolbar11->isVisible());
}
