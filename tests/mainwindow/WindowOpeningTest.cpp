// The main window's opening, which fills its controls from the settings, and its closing.

#include "app/EditCommands.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/ListBox.h"
#include "platform/RadioButton.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace windowtest;

namespace {

// The settings are written in beforeOpening(), which SetUp() calls before it creates the window.
// Written any later, they would miss the moment at which the opening fills the controls from them.
class WindowOpening : public OpenedWindowTest {
  protected:
    void beforeOpening() override {
        app.setOwnTags = {QStringLiteral("Rating"), QStringLiteral("XPComment"), QStringLiteral("Label")};
        for (int i = 0; i < 10; ++i)
            app.last10artists << QStringLiteral("Artist %1").arg(i);
        app.last10LensFocalMins = {QStringLiteral("18"), QStringLiteral("35")};
        // Starts at 0 on purpose for the check below: the opening is expected to turn it into 1
        // along with the label of the second time row.
        app.isStatic = 0;
    }
};

// Collects the row texts in order without looking at the current text or index, so a combo box can
// be checked for having rows while nothing is chosen. A box without rows gives an empty list.
QStringList rowsOf(const QComboBox* box) {
    QStringList rows;
    for (int i = 0; i < box->count(); ++i)
        rows << box->itemText(i);
    return rows;
}

// Leaves an empty file behind; the QFile closes it on leaving the scope. A failed ASSERT returns
// from this helper but does not end the test that called it.
void makeFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST_F(WindowOpening, TicksMenusAndComboListsComeFromTheSettings) {
    EXPECT_TRUE(window->CheckBoxCreateDate->isChecked());
    EXPECT_TRUE(window->CheckBoxOverwrite->isChecked());
    EXPECT_TRUE(window->CheckBoxPreserve->isChecked());
    // The object name goes into the message because a failure inside the loop would otherwise not
    // tell which box was ticked.
    for (QCheckBox* box :
         {window->CheckBoxAutoFill, window->CheckBoxAutoFill1, window->CheckBoxRename, window->CheckBoxRemove,
          window->CheckBoxCreateDateFile, window->CheckBoxModifyDateFile, window->CheckBoxAddress})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_TRUE(window->RadioReplace->isChecked());
    EXPECT_FALSE(window->RadioAppend->isChecked());

    // The first row is blank. It is the current one after opening and goes together with
    // RemovalChoice::None, checked further down.
    EXPECT_EQ(rowsOf(window->PopupMenuRemove),
              QStringList({QString(), App::ltTab0Remove1(), App::ltTab0Remove2()}));
    EXPECT_EQ(window->PopupMenuRemove->currentIndex(), 0);
    EXPECT_EQ(rowsOf(window->PopupMenuDates),
              QStringList({App::ltTab1DateTimeUse1(), App::ltTab1DateTimeUse2(), App::ltTab1DateTimeUse3(),
                           App::ltTab1DateTimeUse4(), App::ltTab1DateTimeUse5(), App::ltTab1DateTimeUse6(),
                           App::ltTab1DateTimeUse7()}));
    EXPECT_EQ(window->PopupMenuDates->currentIndex(), 0);
    EXPECT_EQ(app.removeData, RemovalChoice::None);
    EXPECT_EQ(app.useDate, DateSourceChoice::DateFields);

    // Index -1 means that no row is current, which differs from the two menus above that open on
    // their row 0. The remembered selections use the same -1.
    for (PopupMenu* presets : {window->PopupMenuArtist, window->PopupMenuKeywords, window->PopupMenuGeotag,
                               window->PopupMenuCamera})
        EXPECT_EQ(presets->currentIndex(), -1);
    for (qint64 selected : {window->popSelectedArtist, window->popSelectedGeotag, window->popSelectedKeywords,
                            window->popSelectedCamera})
        EXPECT_EQ(selected, -1);
    EXPECT_FALSE(window->PopupMenuAdrBook->isVisible());
    EXPECT_FALSE(window->PopupMenuAdrBook->isEnabled());

    // Newest first, as rows only: the texts stay empty.
    EXPECT_EQ(rowsOf(window->EditArtist), app.last10artists);
    EXPECT_EQ(window->EditArtist->currentText(), QString());
    EXPECT_EQ(window->EditArtist->currentIndex(), -1);
    EXPECT_EQ(rowsOf(window->LensFocalMin), app.last10LensFocalMins);
    // The fixture gives no recent values for this box, so it stays without rows, in contrast to
    // the artist and focal length lists.
    EXPECT_EQ(window->CameraMake->count(), 0);
    for (ComboBox* unused : {window->EditFilenamePattern, window->EditEXIFdate}) {
        EXPECT_FALSE(unused->isEnabled());
        EXPECT_EQ(unused->currentText(), QString());
    }

    // The file list is empty, the date fields are free and the second row is a fixed time.
    ASSERT_EQ(window->FileList->topLevelItemCount(), 1);
    // The single row is a hint text and not a file: the list shows one row while app.theFiles is
    // empty, so the row count must not be taken for the number of files.
    EXPECT_EQ(window->FileList->topLevelItem(0)->text(0), App::ltDragFiles());
    EXPECT_EQ(window->FileList->columnWidths(), QStringLiteral("100%"));
    EXPECT_TRUE(app.theFiles.isEmpty());
    EXPECT_EQ(window->ProcInfo->text(), QString());
    EXPECT_TRUE(window->EditYear->isEnabled());
    EXPECT_TRUE(window->EditSubSecond1->isEnabled());
    EXPECT_EQ(window->StaticText16->text(), QStringLiteral("Fixed time to add or subtract"));
    EXPECT_EQ(app.isStatic, 1);
    EXPECT_EQ(window->lblVersion->text(), QStringLiteral("v10.9"));
    EXPECT_TRUE(window->acceptDrops());
}

TEST_F(WindowOpening, OwnTagsListHasThePreferredTagsThenElevenSpareRows) {
    ListBox* list = window->EditOwnTags;
    // Three preferred tags from the fixture plus eleven spare rows make 14.
    ASSERT_EQ(list->topLevelItemCount(), 14);
    for (int row = 0; row < 14; ++row) {
        SCOPED_TRACE(row);
        const QTreeWidgetItem* item = list->topLevelItem(row);
        // The test on row comes first because at() may not be called with an index past the end:
        // rows 0 to 2 take a tag name, rows 3 to 13 expect an empty one.
        EXPECT_EQ(item->text(0), row < 3 ? app.setOwnTags.at(row) : QString());
        EXPECT_EQ(item->text(1), QStringLiteral("="));
        EXPECT_EQ(item->text(2), QString());
    }
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("EXIF / IPTC / XMP Tag Name"));
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("="));
    EXPECT_EQ(list->headerItem()->text(2), QStringLiteral("Value"));
    EXPECT_EQ(list->defaultRowHeight(), 20);
    // The name and the value are text fields, while the equals sign between them is a plain cell.
    EXPECT_EQ(list->columnType(0), ListBox::CellType::TextField);
    EXPECT_EQ(list->columnType(1), ListBox::CellType::Plain);
    EXPECT_EQ(list->columnType(2), ListBox::CellType::TextField);
}

TEST(WindowOpeningAppearance, DarkModeTurnsTheStatusLineTheHintsAndTheDateModeOrange) {
    for (const char* appearance : {"light", "dark"}) {
        SCOPED_TRACE(appearance);
        // Each appearance gets an application object of its own. The variable has to be set before
        // Window1Instance() creates the window, since the colours are checked without any further
        // step after that.
        WindowTestApp test;
        test.environment.setVariable("KESTROLA_APPEARANCE", appearance);
        Window1* window = Window1Instance();
        const bool dark = QByteArray(appearance) == "dark";
        // QColor::fromRgb() takes a bare RGB number as fully opaque, so these values need no alpha
        // part to equal the label colours.
        const QColor orange = QColor::fromRgb(0xFF8000);
        EXPECT_EQ(textColour(window->ProcInfo), dark ? orange : QColor::fromRgb(0x7E0100));
        EXPECT_EQ(textColour(window->StaticText10), dark ? orange : QColor::fromRgb(0x7E0000));
        EXPECT_EQ(textColour(window->Label02), dark ? orange : QColor::fromRgb(0x7E0000));
        EXPECT_EQ(textColour(window->StaticText16), dark ? orange : QColor::fromRgb(0xFF0000));
        window->close();
        // Delivers the pending deletion while this round's application object still exists, so
        // that the next round builds a new window instead of meeting the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(WindowOpening, ClosingDeletesLeftoverThumbnailsAndNothingElse) {
    const QDir documents(test.environment.documents());
    // Making the path "." creates the documents folder itself, together with missing parents;
    // makeFile() creates no folders.
    ASSERT_TRUE(documents.mkpath(QStringLiteral(".")));
    // absolutePath() ends without a slash, so one is added to give the path the form of a folder
    // prefix.
    app.pathToTemp = documents.absolutePath() + u'/';
    // Both files start with "kst-", but only this one goes on with a UUID and a picture extension.
    // The pair shows that the prefix alone does not get a file deleted.
    const QString thumbnail = QStringLiteral("kst-0f8fad5b-d9cb-469f-a165-70867728950e.jpg");
    for (const QString& name : {thumbnail, QStringLiteral("kst-notes.txt")})
        makeFile(documents.filePath(name));

    window->close();
    EXPECT_FALSE(documents.exists(thumbnail));
    EXPECT_TRUE(documents.exists(QStringLiteral("kst-notes.txt")));
}

// The batch run works with the window's controls: neither closing nor Exit may take it away.
TEST_F(WindowOpening, ClosingAndExitAreRefusedWhileABatchRuns) {
    // close() returns false when the window refuses the close event, which it has to do as long as
    // this flag is set.
    app.isProcessing = true;
    EXPECT_FALSE(window->close());
    editcommands::quitApplication();
    // Lets anything that the exit command has posted take effect first; otherwise the window could
    // still be visible merely because the request was waiting.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible());

    app.isProcessing = false;
    // A QPointer turns null when its object is destroyed, so it tells a deleted window from one
    // that is only hidden. The plain window pointer dangles after the deletion, and TearDown()
    // would call close() through it if it were not set again below.
    QPointer<Window1> closed = window;
    EXPECT_TRUE(window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    window = Window1Instance(); // for the fixture's own closing
}
