// A click on Process right after typing: an own-tag cell still being edited, the caret still in a
// field. The Process button takes no focus when clicked, so nothing but the click itself ends the
// edit; the run must still write what was typed and the settings it saves must hold it.

#include "app/Message.h"
#include "app/Toolbar1.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/ControlEvents.h"
#include "platform/HandlerTrace.h"
#include "platform/ListBox.h"
#include "platform/ModalSeam.h"
#include "platform/SharedInstance.h"
#include "support/ExiftoolReadBack.h"
#include "support/MediaFixtures.h"
#include "support/UserInput.h"
#include "texts/MediaFileTypes.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace windowtest;
using platform::ModalSeam;

namespace {

constexpr int GeneralInfoPage = 0;
constexpr int KeywordsPage = 2;
constexpr int OtherTagsPage = 4;

class ProcessAfterTyping : public OpenedWindowTest {
  protected:
    void beforeOpening() override {
        MediaFileTypes::initList();
        MediaFileTypes::build();
        app.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
        app.exifTags = {QStringLiteral("rating")};
    }
    void SetUp() override {
        OpenedWindowTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        handlertrace::setActive(true);
    }
    void TearDown() override {
        handlertrace::setActive(false);
        OpenedWindowTest::TearDown();
    }

    // Photos made and listed for the run.
    QStringList listPhotos(const QString& name, int count = 1) {
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            paths << test.environment.folder(QStringLiteral("media")) +
                         QStringLiteral("/%1 %2.jpg").arg(name).arg(i);
            EXPECT_TRUE(media_fixtures::makeJpeg(paths.last()));
        }
        app.theFiles = paths;
        window->showFileList();
        return paths;
    }

    void showPage(int page) {
        window->TabPanel1->setCurrentIndex(page);
        QCoreApplication::processEvents();
    }

    // A click into the control gives it the keyboard focus, as it does for the user.
    static void clickInto(QWidget* control, const QPoint& at = QPoint()) {
        QTest::mouseClick(control, Qt::LeftButton, {}, at.isNull() ? control->rect().center() : at);
    }

    // A plain click, as the user gives it: the button is not given the focus first.
    void clickProcess() {
        QTest::mouseClick(window->Toolbar11->widgetForAction(window->Toolbar11->tbProcess), Qt::LeftButton);
    }

    // How often the handler ran since the last call.
    static qsizetype runsOf(const QString& handler) { return handlertrace::take().count(handler); }
    static void forgetHandlersSoFar() { handlertrace::take(); }

    // What the preferences file holds: the application object reads it back.
    QStringList savedArtists() {
        app.last10artists.clear();
        app.Preferences(PreferencesAction::Read);
        return app.last10artists;
    }
};

} // namespace

// The edit still open in a cell is committed when Process is clicked: a value typed into the value
// cell is written, and a tag name typed into the tag cell is checked and written with its row.
TEST_F(ProcessAfterTyping, OwnTagCellStillBeingEditedIsWritten) {
    struct Case {
        const char* name;
        int typedColumn; // the other cell of row 0 is filled beforehand
    };
    const Case cases[] = {{"value cell open", 2}, {"tag cell open", 0}};
    ListBox* list = window->EditOwnTags;
    showPage(OtherTagsPage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString photo = listPhotos(QString::fromLatin1(c.name)).first();
        QTreeWidgetItem* row = list->topLevelItem(0);
        row->setText(0, c.typedColumn == 0 ? QString() : QStringLiteral("Rating"));
        row->setText(2, c.typedColumn == 2 ? QString() : QStringLiteral("4"));
        clickInto(list->viewport(), list->visualRect(list->model()->index(0, c.typedColumn)).center());
        ASSERT_EQ(list->editedCell(), list->model()->index(0, c.typedColumn));
        typeText(QApplication::focusWidget(),
                 c.typedColumn == 0 ? QStringLiteral("Rating") : QStringLiteral("4"));

        clickProcess();

        EXPECT_FALSE(list->editedCell().isValid());
        EXPECT_EQ(row->text(0), QStringLiteral("Rating")); // checked, and found writable
        EXPECT_EQ(row->text(2), QStringLiteral("4"));
        EXPECT_EQ(exiftool_readback::readTags(photo, {"-n"}).value("XMP-xmp:Rating"), 4);
        EXPECT_EQ(window->ProcInfo->text(), QStringLiteral("Processing finished. 1 file(s) processed."));
    }
}

// The caret still in a field that remembers its values: the value is among the recent artists,
// once, and the settings that the run saves before it starts hold it. The file gets it too.
TEST_F(ProcessAfterTyping, RecentValueTypedLastIsSavedByTheRun) {
    app.last10artists = {QStringLiteral("Ann")};
    showPage(GeneralInfoPage);
    const QString photo = listPhotos(QStringLiteral("portrait")).first();
    clickInto(window->EditArtist->lineEdit());
    typeText(QApplication::focusWidget(), QStringLiteral("Zoë"));
    forgetHandlersSoFar();

    clickProcess();

    const QStringList expected{QStringLiteral("Zoë"), QStringLiteral("Ann")};
    EXPECT_EQ(app.last10artists, expected);
    EXPECT_EQ(runsOf(QStringLiteral("EditArtist_FocusLost")), 1);
    EXPECT_EQ(savedArtists(), expected);
    EXPECT_EQ(exiftool_readback::readTags(photo).value("IFD0:Artist"), QStringLiteral("Zoë"));
}

// The keyword field is put in order, once, before the run starts; the file gets that list.
TEST_F(ProcessAfterTyping, KeywordsTypedLastAreTidiedBeforeTheRun) {
    showPage(KeywordsPage);
    const QString photo = listPhotos(QStringLiteral("coast")).first();
    clickInto(window->EditKeyword->viewport());
    typeText(QApplication::focusWidget(), QStringLiteral("sea; Beach,\nsea , dune"));
    forgetHandlersSoFar();
    QList<bool> runUnderWayAtEachChange;
    QObject::connect(window->EditKeyword, &QPlainTextEdit::textChanged,
                     [&] { runUnderWayAtEachChange << app.isProcessing; });

    clickProcess();

    EXPECT_EQ(window->EditKeyword->toPlainText(), QStringLiteral("Beach, dune, sea"));
    EXPECT_EQ(runUnderWayAtEachChange, QList<bool>{false});
    EXPECT_EQ(runsOf(QStringLiteral("EditKeyword_FocusLost")), 1);
    EXPECT_EQ(exiftool_readback::readTags(photo).value("IPTC:Keywords"),
              QJsonArray({"Beach", "dune", "sea"}));
}

// A message that a field's focus-lost work raises is over before the run starts: the run then shows
// its own progress note and ends as usual.
TEST_F(ProcessAfterTyping, MessageFromFocusLostWorkComesBeforeTheRun) {
    showPage(GeneralInfoPage);
    const QStringList photos = listPhotos(QStringLiteral("portrait"), 2);
    bool runUnderWay = true;
    ControlEvents::of(window->EditArtist)->focusLost = [&] {
        runUnderWay = app.isProcessing;
        app.showMessage(QStringLiteral("Checked"), MessageKind::Notice);
    };
    clickInto(window->EditArtist->lineEdit());
    typeText(QApplication::focusWidget(), QStringLiteral("Zoë"));
    ModalSeam::queueAnswer(ModalSeam::pressButton(QStringLiteral("PushButton1")));
    bool noteShown = false;
    RunStartProbe probe(app, [&] {
        const Message* note = platform::SharedInstance<Message>::openOrNull();
        noteShown = note && note->isVisible() && note->StaticText1->text() == App::ltProcessing();
    });

    clickProcess();

    EXPECT_FALSE(runUnderWay);
    EXPECT_TRUE(noteShown);
    ASSERT_EQ(ModalSeam::showings().size(), 1);
    EXPECT_EQ(ModalSeam::showings()[0].text, QStringLiteral("Checked"));
    EXPECT_EQ(exiftool_readback::readTags(photos.last()).value("IFD0:Artist"), QStringLiteral("Zoë"));
    EXPECT_EQ(window->ProcInfo->text(), QStringLiteral("Processing finished. 2 file(s) processed."));
    ControlEvents::of(window->EditArtist)->focusLost = nullptr;
}
