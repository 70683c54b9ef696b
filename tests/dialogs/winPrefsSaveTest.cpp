#include "app/MenuBar1.h"
#include "dialogs/PrefsDialogTestSupport.h"
#include "dialogs/TagChoices.h"
#include "mainwindow/Startup.h"
#include "mainwindow/Window1.h"
#include "platform/ChoiceBox.h"
#include "platform/ExceptionGuard.h"
#include "platform/Folders.h"
#include "platform/ListBox.h"
#include "platform/ModalSeam.h"
#include "platform/SharedInstance.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace tagchoices;

namespace {

using PrefsSave = PrefsDialogTest;

bool isOpen(const winPrefs* dialog) {
    return platform::SharedInstance<winPrefs>::openOrNull() == dialog && dialog->isVisible();
}

} // namespace

// One search order in the dialog and the rows its places are expected to show and store.
struct SearchOrder {
    QList<PopupMenu*> places;
    QStringList (*rowsOf)(int place);
    QList<int> rows;

    // Checks the rows shown, then puts every place that has the round's row on it.
    void checkAndChoose(int round) {
        for (int i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places.at(i)->currentIndex(), rows[i]) << "place " << i + 1;
            if (round >= rowsOf(i + 1).size())
                continue;
            places.at(i)->setCurrentIndex(round);
            rows[i] = i == 0 ? firstPlaceRow(round, rowsOf(1)) : round;
        }
    }
    QStringList entries() const {
        QStringList stored;
        for (int i = 0; i < rows.size(); ++i)
            stored << entryFor(rows[i], rowsOf(i + 1));
        return stored;
    }
};

// Round r puts every place that has a row r on it, saves, reads the file back and reopens: each place
// must store and show that row, except that place 1 stores row 1 instead of its last row.
TEST_F(PrefsSave, EverySearchOrderRowSurvivesSaveAndOpening) {
    // The file of defaults names these rows.
    SearchOrder dates{{}, dateRows, {0, 1, 2, 3, 4, 5, 6}}, numbers{{}, numberRows, {0, 1, 2, 3, 4, 8, 8, 8}};
    int digitRow = 3;
    for (int round = 0; round <= 10; ++round) {
        SCOPED_TRACE(round);
        open();
        dates.places = dialog->datePlaces();
        numbers.places = dialog->numberPlaces();
        dates.checkAndChoose(round);
        numbers.checkAndChoose(round);
        EXPECT_EQ(dialog->prefDigits->currentIndex(), digitRow);
        digitRow = std::min(round, 3);
        dialog->prefDigits->setCurrentIndex(digitRow);

        click(dialog->PushButton1);
        EXPECT_FALSE(isOpen(dialog));
        EXPECT_EQ(fileSection("[dates_order]"), dates.entries());
        EXPECT_EQ(fileSection("[numbers_order]"), numbers.entries());
        EXPECT_EQ(fileSection("[numbers_digits]"), QStringList{entryFor(digitRow, digitRows())});
        app.Preferences(PreferencesAction::Read);
    }
    // The last rounds: the empty rows where there are any, and place 1 moved from its last row to row 1.
    EXPECT_EQ(fileSection("[dates_order]"), (QStringList{"1-CreateDate", "9-CreationDate", "9-CreationDate",
                                                         "9-CreationDate", "10-", "10-", "10-"}));
    EXPECT_EQ(fileSection("[numbers_order]"),
              (QStringList{"1-ImageNumber", "8-", "8-", "8-", "8-", "8-", "8-", "8-"}));
    EXPECT_EQ(fileSection("[numbers_digits]"), QStringList{"3-6"});
}

TEST_F(PrefsSave, HandEditedChoicesOpenOnTheEmptyRowOrRowZero) {
    app.setDates = {QStringLiteral("99-Foo"), QStringLiteral("CreateDate")};
    app.setNumbers.clear();
    app.setDigits = QStringLiteral("7-9");
    app.setCoords = {QStringLiteral("51.5")};
    open();
    const QList<int> dates{0, 0, 0, 0, 10, 10, 10}, numbers{0, 8, 8, 8, 8, 8, 8, 8};
    for (int i = 0; i < DatePlaces; ++i)
        EXPECT_EQ(dialog->datePlaces().at(i)->currentIndex(), dates[i]) << i;
    for (int i = 0; i < NumberPlaces; ++i)
        EXPECT_EQ(dialog->numberPlaces().at(i)->currentIndex(), numbers[i]) << i;
    EXPECT_EQ(dialog->prefDigits->currentIndex(), 0);
    EXPECT_EQ(dialog->prefGeoLongitude->text(), QString());

    click(dialog->PushButton1);
    EXPECT_EQ(fileSection("[dates_order]").size(), 7);
    EXPECT_EQ(fileSection("[numbers_order]").size(), 8);
    EXPECT_EQ(fileSection("[numbers_digits]"), QStringList{"0-3"});
}

TEST_F(PrefsSave, DefaultCoordinatesAreStoredAsOneLineAndBlanksKeepTheStoredOnes) {
    app.setCoords << QStringLiteral("Home\x01"
                                    "1\x01"
                                    "2");
    open();
    dialog->TabPanel1->setCurrentIndex(1);
    replaceText(dialog->prefGeoLatitude, QStringLiteral("  "));
    dialog->prefGeoLongitude->setText(QStringLiteral("-3.7\n038")); // pasted with a line break
    click(dialog->PushButton1);
    EXPECT_EQ(fileSection("[coordinate]"), (QStringList{"52.139614", "-3.7038",
                                                        "Home\x01"
                                                        "1\x01"
                                                        "2"}));
}

// The file takes a line that begins with "[" for a section header: a default coordinate so typed
// would be lost at the next start and move the geotag presets up into its place.
TEST_F(PrefsSave, DefaultCoordinatesBeginningWithABracketOutliveARestart) {
    const QString home = QStringLiteral("Home\x01"
                                        "48.85\x01"
                                        "2.35");
    app.setCoords << home;
    app.setCamera = {QStringLiteral("Body\x01Maker")};
    open();
    dialog->TabPanel1->setCurrentIndex(1);
    replaceText(dialog->prefGeoLatitude, QStringLiteral("[48.85"));
    replaceText(dialog->prefGeoLongitude, QStringLiteral(" [2"));
    click(dialog->PushButton1);

    const QStringList cameras = app.setCamera;
    const QStringList dates = app.setDates;
    app.Preferences(PreferencesAction::Read); // as the next start reads it
    EXPECT_EQ(app.setCoords, (QStringList{"[48.85", "[2", home}));
    EXPECT_EQ(app.setCamera, cameras); // the sections after it
    EXPECT_EQ(app.setDates.first(dates.size()), dates);
}

// An unknown preferred tag keeps the dialog open and stores nothing of that Save; once every tag is
// known, the new ones reach the file and the empty rows of the main window's own-tags list.
TEST_F(PrefsSave, PreferredTagsAreCheckedBeforeAnythingIsStored) {
    app.setOwnTags = {QStringLiteral("Rating")};
    Window1* window = Window1Instance();
    ASSERT_EQ(window->EditOwnTags->topLevelItem(0)->text(0), QStringLiteral("Rating"));
    window->EditOwnTags->topLevelItem(2)->setText(0, QStringLiteral("? Artist"));
    const QStringList datesBefore = app.setDates;
    const QByteArray fileBefore = fileBytes();

    open();
    dialog->TabPanel1->setCurrentIndex(2);
    EXPECT_EQ(dialog->prefOwnEXIF->toPlainText(), QStringLiteral("Rating"));
    dialog->prefDate2->setCurrentIndex(9);
    replaceText(dialog->prefOwnEXIF, QStringLiteral("rating, GPSLatitude\nЗаголовок;TITLE"));
    click(dialog->PushButton1);

    EXPECT_TRUE(isOpen(dialog));
    EXPECT_EQ(dialog->prefOwnEXIF->toPlainText(),
              QStringLiteral("? Заголовок <-- unknown tag.\nGPSLatitude\nrating\nTITLE"));
    EXPECT_EQ(fileBytes(), fileBefore);
    EXPECT_EQ(app.setDates, datesBefore);
    EXPECT_EQ(app.setOwnTags, QStringList{"Rating"});

    click(dialog->PushButton1); // the marked line is not marked again, and still refused
    EXPECT_TRUE(isOpen(dialog));
    EXPECT_EQ(dialog->prefOwnEXIF->toPlainText().count(QStringLiteral("<--")), 1);

    replaceText(dialog->prefOwnEXIF, QStringLiteral("rating, GPSLatitude\nArtist:TITLE"));
    click(dialog->PushButton1);
    EXPECT_FALSE(isOpen(dialog));
    EXPECT_EQ(fileSection("[owntags]"), (QStringList{"Artist", "GPSLatitude", "rating", "TITLE"}));
    EXPECT_EQ(fileSection("[dates_order]").at(1), QStringLiteral("9-CreationDate"));
    QStringList tagCells;
    for (int row = 0; row < 4; ++row)
        tagCells << window->EditOwnTags->topLevelItem(row)->text(0);
    EXPECT_EQ(tagCells, (QStringList{"Rating", "GPSLatitude", "? Artist", "TITLE"}));
}

TEST_F(PrefsSave, CancelStoresNothing) {
    const QByteArray before = fileBytes();
    const QStringList dates = app.setDates, coords = app.setCoords;
    open();
    dialog->prefDate1->setCurrentIndex(3);
    dialog->prefGeoLatitude->setText(QStringLiteral("1.5"));
    dialog->prefOwnEXIF->setPlainText(QStringLiteral("Artist"));
    click(dialog->PushButton2);
    EXPECT_FALSE(isOpen(dialog));
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(app.setDates, dates);
    EXPECT_EQ(app.setCoords, coords);
    EXPECT_TRUE(app.setOwnTags.isEmpty());

    open();
    EXPECT_EQ(dialog->prefDate1->currentIndex(), 0);
    EXPECT_EQ(dialog->prefGeoLatitude->text(), QStringLiteral("52.139614"));
    EXPECT_EQ(dialog->prefOwnEXIF->toPlainText(), QString());
}

// A Save whose file cannot be written is reported, keeps the dialog open and keeps nothing.
TEST_F(PrefsSave, AFailedWriteIsReportedAndUndone) {
    QStringList reported;
    platform::setUnhandledErrorReporter([&](const QString& what) { reported << what; });
    const QString file = platform::preferencesFile(QStringLiteral("kst-prefs.ini"));
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file)); // a folder where the file should be
    const QStringList dates = app.setDates;
    open();
    dialog->prefDate3->setCurrentIndex(9);
    dialog->prefOwnEXIF->setPlainText(QStringLiteral("Artist"));
    click(dialog->PushButton1);
    platform::setUnhandledErrorReporter(nullptr);
    EXPECT_EQ(reported.size(), 1);
    EXPECT_TRUE(isOpen(dialog));
    EXPECT_EQ(app.setDates, dates);
    EXPECT_TRUE(app.setOwnTags.isEmpty());
}

// The contacts box is hidden; ticked from code on a program without access, Save explains that the
// program must start again, saves and quits.
TEST_F(PrefsSave, NewlyAllowedContactsQuitAfterSaving) {
    app.alwAdrbook = false;
    open();
    dialog->chkAlwAdrbook->setChecked(true);
    click(dialog->PushButton1);
    EXPECT_FALSE(isOpen(dialog));
    ASSERT_EQ(platform::ModalSeam::showings().size(), 1);
    EXPECT_TRUE(platform::ModalSeam::showings().first().text.contains(App::ltMsgContacts()));
    EXPECT_EQ(fileSection("[adrbook]"), QStringList{"1"});
    EXPECT_TRUE(app.quitRequested());
}

namespace {

// The search order's tag names, place by place, leaving out the places that name no tag.
QStringList namedTags(const QStringList& entries) {
    QStringList tags;
    for (const QString& entry : entries)
        if (const QString tag = entry.section(u'-', 1); !tag.isEmpty())
            tags << tag;
    return tags;
}

void replaceSection(QStringList& lines, const QString& header, const QStringList& values) {
    qsizetype at = lines.indexOf(header) + 1;
    ASSERT_GT(at, 0) << header.toStdString();
    while (at < lines.size() && !lines.at(at).isEmpty() && !lines.at(at).startsWith(u'['))
        lines.removeAt(at);
    for (const QString& value : values)
        lines.insert(at++, value);
}

} // namespace

// An older or hand-edited file may hold fewer places than the dialog shows. A missing place opens on
// its empty row, or on no row where it has none, and Save writes the order back as it was read: the
// same tags in the same order, nothing added.
TEST_F(PrefsSave, ShortSearchOrdersAreSavedAsTheyWereRead) {
    struct Case {
        QStringList dates, numbers;
        QList<int> datesShown, numbersShown; // rows, place by place
        QStringList datesSaved, numbersSaved;
    };
    const QStringList noNumbers(6, QStringLiteral("8-"));
    const Case cases[] = {
        {{"0-DateTimeOriginal", "1-CreateDate", "5-ModifyDate"},
         {"0-SequenceNumber", "3-ShutterCount"},
         {0, 1, 5, -1, 10, 10, 10},
         {0, 3, 8, 8, 8, 8, 8, 8},
         {"0-DateTimeOriginal", "1-CreateDate", "5-ModifyDate", "7-", "10-", "10-", "10-"},
         QStringList{"0-SequenceNumber", "3-ShutterCount"} + noNumbers},
        {{"6-FileModifyDate"},
         {"8-"},
         {6, -1, -1, -1, 10, 10, 10},
         {-1, 8, 8, 8, 8, 8, 8, 8},
         {"6-FileModifyDate", "7-", "7-", "7-", "10-", "10-", "10-"},
         QStringList(8, QStringLiteral("8-"))},
        {{"0-DateTimeOriginal", "1-CreateDate", "2-DateTimeDigitized", "3-GPSDateTime",
          "4-SubSecDateTimeOriginal", "9-CreationDate"},
         {"1-ImageNumber", "2-ImageCount", "3-ShutterCount", "4-ShotNumberSincePowerUp", "5-SubSecTime",
          "6-SubSecTimeOriginal", "7-SubSecTimeDigitized"},
         {0, 1, 2, 3, 4, 9, 10},
         {1, 2, 3, 4, 5, 6, 7, 8},
         {"0-DateTimeOriginal", "1-CreateDate", "2-DateTimeDigitized", "3-GPSDateTime",
          "4-SubSecDateTimeOriginal", "9-CreationDate", "10-"},
         {"1-ImageNumber", "2-ImageCount", "3-ShutterCount", "4-ShotNumberSincePowerUp", "5-SubSecTime",
          "6-SubSecTimeOriginal", "7-SubSecTimeDigitized", "8-"}},
    };
    const QString file = platform::preferencesFile(QStringLiteral("kst-prefs.ini"));
    app.setMenuBar(MenuBar1Instance());
    BindMenuHandlers(); // as the program's start-up does
    Window1* window = Window1Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dates.join(u' ').toStdString());
        QStringList lines;
        ASSERT_TRUE(platform::readLines(file, lines));
        replaceSection(lines, QStringLiteral("[dates_order]"), c.dates);
        replaceSection(lines, QStringLiteral("[numbers_order]"), c.numbers);
        ASSERT_TRUE(platform::writeLinesAtomically(file, lines));
        app.Preferences(PreferencesAction::Read);

        QList<int> datesShown, numbersShown;
        platform::ModalSeam::queueAnswer([&](QDialog* shown) {
            auto* prefs = qobject_cast<winPrefs*>(shown);
            ASSERT_NE(prefs, nullptr);
            for (PopupMenu* place : prefs->datePlaces())
                datesShown << place->currentIndex();
            for (PopupMenu* place : prefs->numberPlaces())
                numbersShown << place->currentIndex();
            click(prefs->PushButton1);
        });
        window->Preferences()->trigger();
        EXPECT_EQ(datesShown, c.datesShown);
        EXPECT_EQ(numbersShown, c.numbersShown);
        EXPECT_EQ(fileSection("[dates_order]"), c.datesSaved);
        EXPECT_EQ(fileSection("[numbers_order]"), c.numbersSaved);
        EXPECT_EQ(namedTags(fileSection("[dates_order]")), namedTags(c.dates));
        EXPECT_EQ(namedTags(fileSection("[numbers_order]")), namedTags(c.numbers));

        // Opened and saved again, the file stays as it is.
        app.Preferences(PreferencesAction::Read);
        const QByteArray saved = fileBytes();
        platform::ModalSeam::queueAnswer(
            [](QDialog* shown) { click(shown->findChild<QPushButton*>("PushButton1")); });
        window->Preferences()->trigger();
        EXPECT_EQ(fileBytes(), saved);
    }
    EXPECT_EQ(platform::ModalSeam::pendingAnswers(), 0);
}
