// The four preset menus of the main window, driven as a user drives them: a click opens a menu and
// a click on a row chooses it, the keyboard fills the fields and answers the save-preset dialog.
// After each save the preferences file is read back from disk.

#include "mainwindow/WindowTestSupport.h"
#include "platform/Exceptions.h"
#include "platform/HandlerTrace.h"
#include "platform/ModalSeam.h"
#include "platform/PresetEntry.h"
#include "platform/RadioButton.h"
#include "presets/SaveAsSet.h"
#include "support/UserInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <functional>

using namespace windowtest;
using platform::ModalSeam;

namespace {

const QString sep(presets::FieldSeparator);
const QStringList defaultCoords{QStringLiteral("52.139614"), QStringLiteral("6.2078")};

QString entry(const QStringList& fields) {
    return fields.join(sep);
}

class PresetMenus : public OpenedWindowTest {
  protected:
    // Starts from the file of defaults; a test adds its presets in addPresets().
    void beforeOpening() override {
        app.Preferences(PreferencesAction::Read);
        addPresets();
    }
    virtual void addPresets() {}

    void SetUp() override {
        OpenedWindowTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    QString preferencesFile() const { return test.environment.config() + QStringLiteral("/kst-prefs.ini"); }

    // The value lines of one section of the preferences file as it lies on disk.
    QStringList fileSection(const QString& header) const {
        QFile file(preferencesFile());
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("(no file)")};
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        QStringList values;
        for (qsizetype i = lines.indexOf(header) + 1; i > 0 && i < lines.size(); ++i) {
            if (lines.at(i).isEmpty() || lines.at(i).startsWith(u'['))
                break;
            values << lines.at(i);
        }
        return values;
    }

    // Removes the file, so that the test sees whether an action writes it.
    void removeFile() const { QFile::remove(preferencesFile()); }
    bool fileWritten() const { return QFile::exists(preferencesFile()); }

    void showPageOf(QWidget* control) {
        for (int page = 0; page < window->TabPanel1->count(); ++page)
            if (window->TabPanel1->widget(page)->isAncestorOf(control))
                window->TabPanel1->setCurrentIndex(page);
    }

    // A user's choice: a click opens the menu's list and a click on the row chooses it.
    void chooseRow(PopupMenu* menu, const QString& text) {
        const int row = menu->findText(text);
        ASSERT_GE(row, 0) << text.toStdString();
        showPageOf(menu);
        ASSERT_TRUE(clickListRow(menu, row)) << text.toStdString();
    }

    // The next save-preset dialog gets the name typed and Return pressed; the names it listed are
    // kept in `offered`.
    void answerName(const QString& name) {
        ModalSeam::queueAnswer([this, name](QDialog* shown) {
            auto* dialog = static_cast<SaveAsSet*>(shown);
            offered = rowsOf(dialog->ComboBox1, false);
            typeText(dialog->focusWidget(), name);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        });
    }
    void answerEscape() {
        ModalSeam::queueAnswer([](QDialog* shown) { QTest::keyClick(shown->focusWidget(), Qt::Key_Escape); });
    }
    static qsizetype dialogsShown() { return ModalSeam::showings().size(); }

    // "text|tag" for each row, "---" for the separator.
    static QStringList rowsOf(const QComboBox* menu, bool withTags = true) {
        QStringList rows;
        for (int i = 0; i < menu->count(); ++i) {
            if (menu->itemData(i, Qt::AccessibleDescriptionRole).toString() == QStringLiteral("separator"))
                rows << QStringLiteral("---");
            else if (withTags)
                rows << menu->itemText(i) + u'|' + menu->itemData(i).toString();
            else
                rows << menu->itemText(i);
        }
        return rows;
    }
    // The rows of a menu whose presets have these names.
    static QStringList menuRows(const QStringList& names, const QString& saveText) {
        QStringList rows;
        for (const QString& name : names)
            rows << name + u'|';
        rows << QStringLiteral("---") << saveText + QStringLiteral("|save");
        if (!names.isEmpty())
            rows << App::ltPresetRemove() + QStringLiteral("|delete");
        return rows;
    }

    QStringList offered;
    const QString remove = App::ltPresetRemove();
};

} // namespace

TEST_F(PresetMenus, ArtistAndCopyright) {
    PopupMenu* menu = window->PopupMenuArtist;
    const QString save = App::ltPresetArtist();
    EXPECT_EQ(rowsOf(menu), menuRows({}, save));

    // Blanks only: nothing to save, no dialog.
    typeText(window->EditArtist, QStringLiteral("   "));
    chooseRow(menu, save);
    EXPECT_EQ(dialogsShown(), 0);
    EXPECT_TRUE(app.setArtist.isEmpty());
    EXPECT_EQ(menu->currentIndex(), -1);

    // A copyright alone is enough; its symbols are written out, in the field too.
    window->EditArtist->setEditText(QString());
    typeText(window->EditCopyright, QStringLiteral("© 2024 Аня ™ ®"));
    answerName(QStringLiteral("Studio 🌸"));
    chooseRow(menu, save);
    const QString copyright =
        QStringLiteral("Copyright (c) 2024 Аня Trademark (tm) Registered Trademark (r)");
    const QString studio = entry({"Studio 🌸", "", copyright});
    EXPECT_EQ(window->EditCopyright->currentText(), copyright);
    EXPECT_EQ(app.setArtist, QStringList{studio});
    EXPECT_EQ(fileSection("[artist]"), QStringList{studio});
    EXPECT_EQ(rowsOf(menu), menuRows({"Studio 🌸"}, save));
    EXPECT_EQ(menu->currentIndex(), 0);
    EXPECT_EQ(window->popSelectedArtist, 0);
    EXPECT_TRUE(offered.isEmpty());

    // A new name is appended in the file, and the menu lists it sorted.
    window->EditCopyright->setEditText(QString());
    typeText(window->EditArtist, QStringLiteral("Bob © Smith"));
    answerName(QStringLiteral("Beta"));
    chooseRow(menu, save);
    EXPECT_EQ(offered, QStringList{"Studio 🌸"});
    EXPECT_EQ(fileSection("[artist]"), QStringList({studio, entry({"Beta", "Bob © Smith", ""})}));
    EXPECT_EQ(rowsOf(menu), menuRows({"Beta", "Studio 🌸"}, save));
    EXPECT_EQ(menu->currentIndex(), 0);
    EXPECT_EQ(window->popSelectedArtist, 0);

    // The name in other letter case replaces that preset and takes the new spelling.
    window->EditArtist->setEditText(QStringLiteral("Пётр"));
    answerName(QStringLiteral("BETA"));
    chooseRow(menu, save);
    EXPECT_EQ(offered, QStringList({"Beta", "Studio 🌸"}));
    const QString beta = entry({"BETA", "Пётр", ""});
    EXPECT_EQ(app.setArtist, QStringList({beta, studio}));
    EXPECT_EQ(fileSection("[artist]"), QStringList({beta, studio}));
    EXPECT_EQ(menu->currentIndex(), 0);

    // Cancelled: nothing stored or written, the symbol stays, no row is selected.
    window->EditCopyright->setEditText(QStringLiteral("© kept"));
    removeFile();
    answerEscape();
    chooseRow(menu, save);
    EXPECT_FALSE(fileWritten());
    EXPECT_EQ(app.setArtist, QStringList({beta, studio}));
    EXPECT_EQ(window->EditCopyright->currentText(), QStringLiteral("© kept"));
    EXPECT_EQ(menu->currentIndex(), -1);
    EXPECT_EQ(window->popSelectedArtist, -1);

    // Choosing fills both fields, a missing artist as empty text; nothing is written.
    chooseRow(menu, QStringLiteral("Studio 🌸"));
    EXPECT_EQ(window->EditArtist->currentText(), QString());
    EXPECT_EQ(window->EditCopyright->currentText(), copyright);
    EXPECT_EQ(window->popSelectedArtist, 1);
    EXPECT_FALSE(fileWritten());

    // Typing takes the selection off the menu; the removal still removes the preset chosen last.
    typeText(window->EditArtist, QStringLiteral("Аня"));
    EXPECT_EQ(menu->currentIndex(), -1);
    chooseRow(menu, remove);
    EXPECT_EQ(app.setArtist, QStringList{beta});
    EXPECT_EQ(fileSection("[artist]"), QStringList{beta});
    EXPECT_EQ(rowsOf(menu), menuRows({"BETA"}, save));
    EXPECT_EQ(menu->currentIndex(), -1);
    EXPECT_EQ(window->popSelectedArtist, -1);
    EXPECT_EQ(window->EditArtist->currentText(), QStringLiteral("Аня"));

    // A second removal in a row does nothing.
    removeFile();
    chooseRow(menu, remove);
    EXPECT_FALSE(fileWritten());
    EXPECT_EQ(app.setArtist, QStringList{beta});
    EXPECT_EQ(dialogsShown(), 4);
}

TEST_F(PresetMenus, Keywords) {
    PopupMenu* menu = window->PopupMenuKeywords;
    QPlainTextEdit* keywords = window->EditKeyword;
    const QString save = App::ltPresetKeywords();

    typeText(keywords, QStringLiteral("  \n  "));
    chooseRow(menu, save);
    EXPECT_EQ(dialogsShown(), 0);
    EXPECT_TRUE(app.setKeywords.isEmpty());

    // Stored as one sorted list without repeats; the field keeps what was typed.
    keywords->setPlainText(QString());
    const QString typed = QStringLiteral("sea; Sky\nsea:море\n東京, 🌊");
    typeText(keywords, typed);
    answerName(QStringLiteral("Пляж"));
    chooseRow(menu, save);
    const QString beach = entry({"Пляж", "sea, Sky, море, 東京, 🌊"});
    EXPECT_EQ(app.setKeywords, QStringList{beach});
    EXPECT_EQ(fileSection("[keyword]"), QStringList{beach});
    EXPECT_EQ(keywords->toPlainText(), typed);
    EXPECT_EQ(menu->currentIndex(), 0);
    EXPECT_EQ(window->popSelectedKeywords, 0);

    // Separators only pass the check and give an empty list.
    keywords->setPlainText(QStringLiteral(" , ;: "));
    answerName(QStringLiteral("Берег"));
    chooseRow(menu, save);
    const QString shore = entry({"Берег", ""});
    EXPECT_EQ(fileSection("[keyword]"), QStringList({beach, shore}));
    EXPECT_EQ(rowsOf(menu), menuRows({"Берег", "Пляж"}, save));

    // Other letter case (Cyrillic) replaces.
    keywords->setPlainText(QStringLiteral("rock & roll, jazz"));
    answerName(QStringLiteral("ПЛЯЖ"));
    chooseRow(menu, save);
    EXPECT_EQ(offered, QStringList({"Берег", "Пляж"}));
    const QString music = entry({"ПЛЯЖ", "jazz, rock & roll"});
    EXPECT_EQ(app.setKeywords, QStringList({shore, music}));
    EXPECT_EQ(fileSection("[keyword]"), QStringList({shore, music}));

    removeFile();
    answerEscape();
    chooseRow(menu, save);
    EXPECT_FALSE(fileWritten());
    EXPECT_EQ(app.setKeywords, QStringList({shore, music}));
    EXPECT_EQ(window->popSelectedKeywords, -1);

    // Choosing replaces the whole text, also with "remove all keywords" ticked, which stays as it is.
    window->RadioAppend->setChecked(true);
    window->CheckBoxRemove->setChecked(true);
    chooseRow(menu, QStringLiteral("ПЛЯЖ"));
    EXPECT_EQ(keywords->toPlainText(), QStringLiteral("jazz, rock & roll"));
    EXPECT_TRUE(window->CheckBoxRemove->isChecked());
    EXPECT_FALSE(window->RadioAppend->isChecked());
    EXPECT_EQ(window->popSelectedKeywords, 1);
    window->CheckBoxRemove->setChecked(false);
    chooseRow(menu, QStringLiteral("Берег"));
    EXPECT_EQ(keywords->toPlainText(), QString());
    EXPECT_EQ(window->popSelectedKeywords, 0);
    EXPECT_FALSE(fileWritten());

    typeText(keywords, QStringLiteral("дюны"));
    chooseRow(menu, remove);
    EXPECT_EQ(app.setKeywords, QStringList{music});
    EXPECT_EQ(fileSection("[keyword]"), QStringList{music});
    EXPECT_EQ(keywords->toPlainText(), QStringLiteral("дюны"));
}

TEST_F(PresetMenus, GeotagsNeverTouchTheDefaultCoordinates) {
    PopupMenu* menu = window->PopupMenuGeotag;
    const QString save = App::ltPresetGeotags();
    EXPECT_EQ(app.setCoords, defaultCoords);

    typeText(window->GeoLatitude, QStringLiteral("  "));
    typeText(window->GeoLongitude, QStringLiteral("6.2"));
    chooseRow(menu, save);
    EXPECT_EQ(dialogsShown(), 0);

    // A default's text as a name makes a new preset. The address comes from the comment, on one
    // line; the elevation may be empty.
    window->GeoLatitude->setText(QStringLiteral("55.7539"));
    window->GeoLongitude->setText(QStringLiteral("37.6208"));
    window->EditComment->setPlainText(QString());
    typeText(window->EditComment, QStringLiteral("Красная площадь, 1\nМосква"));
    window->CheckBoxAddress->setChecked(true);
    answerName(QStringLiteral("52.139614"));
    chooseRow(menu, save);
    const QString square = entry({"52.139614", "55.7539", "37.6208", "Красная площадь, 1 Москва", ""});
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_EQ(app.setCoords, defaultCoords + QStringList{square});
    EXPECT_EQ(fileSection("[coordinate]"), defaultCoords + QStringList{square});
    EXPECT_EQ(menu->currentIndex(), 0);
    EXPECT_EQ(window->popSelectedGeotag, 2);

    // Unticked: no address, whatever the comment holds.
    window->CheckBoxAddress->setChecked(false);
    window->GeoLatitude->setText(QStringLiteral("35.6586"));
    window->GeoLongitude->setText(QStringLiteral("139.7454"));
    typeText(window->GeoElevation, QStringLiteral("333"));
    answerName(QStringLiteral("Tower 🗼"));
    chooseRow(menu, save);
    EXPECT_EQ(offered, QStringList{"52.139614"});
    EXPECT_EQ(rowsOf(menu), menuRows({"52.139614", "Tower 🗼"}, save));
    EXPECT_EQ(menu->currentIndex(), 1);
    EXPECT_EQ(window->popSelectedGeotag, 3);

    window->GeoLatitude->setText(QStringLiteral("35.66"));
    answerName(QStringLiteral("TOWER 🗼"));
    chooseRow(menu, save);
    const QString tower = entry({"TOWER 🗼", "35.66", "139.7454", "", "333"});
    EXPECT_EQ(app.setCoords, defaultCoords + QStringList({square, tower}));
    EXPECT_EQ(fileSection("[coordinate]"), defaultCoords + QStringList({square, tower}));

    removeFile();
    answerEscape();
    chooseRow(menu, save);
    EXPECT_FALSE(fileWritten());
    EXPECT_EQ(window->popSelectedGeotag, -1);

    // Without an address the comment and the box stay as they are.
    window->EditComment->setPlainText(QStringLiteral("my own note"));
    window->GeoElevation->clear();
    chooseRow(menu, QStringLiteral("TOWER 🗼"));
    EXPECT_EQ(window->GeoLatitude->text(), QStringLiteral("35.66"));
    EXPECT_EQ(window->GeoLongitude->text(), QStringLiteral("139.7454"));
    EXPECT_EQ(window->GeoElevation->text(), QStringLiteral("333"));
    EXPECT_EQ(window->EditComment->toPlainText(), QStringLiteral("my own note"));
    EXPECT_FALSE(window->CheckBoxAddress->isChecked());
    EXPECT_EQ(window->popSelectedGeotag, 3);

    // With an address it replaces the comment and ticks the box; an empty elevation empties the field.
    chooseRow(menu, QStringLiteral("52.139614"));
    EXPECT_EQ(window->EditComment->toPlainText(), QStringLiteral("Красная площадь, 1 Москва"));
    EXPECT_TRUE(window->CheckBoxAddress->isChecked());
    EXPECT_EQ(window->GeoElevation->text(), QString());
    EXPECT_EQ(window->popSelectedGeotag, 2);
    EXPECT_FALSE(fileWritten());

    chooseRow(menu, remove);
    EXPECT_EQ(app.setCoords, defaultCoords + QStringList{tower});
    EXPECT_EQ(fileSection("[coordinate]"), defaultCoords + QStringList{tower});
    EXPECT_EQ(rowsOf(menu), menuRows({"TOWER 🗼"}, save));
    EXPECT_EQ(window->popSelectedGeotag, -1);
}

// A tab breaks no line of the preferences file: the comment's tabs stay in the address that a geotag
// preset keeps, through a restart and back into the comment.
TEST_F(PresetMenus, TheCommentsTabsOutliveAGeotagPresetAndARestart) {
    PopupMenu* menu = window->PopupMenuGeotag;
    window->GeoLatitude->setText(QStringLiteral("52.1"));
    window->GeoLongitude->setText(QStringLiteral("6.2"));
    window->EditComment->setPlainText(QString());
    pasteText(window->EditComment, QStringLiteral("Main Street 1\tSpringfield\nHolland\t"));
    window->CheckBoxAddress->setChecked(true);
    answerName(QStringLiteral("Home"));
    chooseRow(menu, App::ltPresetGeotags());
    const QString address = QStringLiteral("Main Street 1\tSpringfield Holland\t");
    const QString home = entry({"Home", "52.1", "6.2", address, ""});
    EXPECT_EQ(fileSection("[coordinate]"), defaultCoords + QStringList{home});

    app.Preferences(PreferencesAction::Read);
    window->buildPopSetGeotags(QString());
    window->EditComment->setPlainText(QStringLiteral("my own note"));
    window->CheckBoxAddress->setChecked(false);
    chooseRow(menu, QStringLiteral("Home"));
    EXPECT_EQ(window->EditComment->toPlainText(), address);
    EXPECT_TRUE(window->CheckBoxAddress->isChecked());
}

TEST_F(PresetMenus, CameraAndLens) {
    PopupMenu* menu = window->PopupMenuCamera;
    const QString save = App::ltPresetCamera();
    const QList<ComboBox*> fields{window->CameraMake,   window->CameraModel,      window->EditExtraInfo,
                                  window->LensMake,     window->LensModel,        window->LensFocalMin,
                                  window->LensFocalMax, window->LensApertureFMin, window->LensApertureFMax};

    typeText(window->CameraMake, QStringLiteral("  "));
    typeText(window->CameraModel, QStringLiteral("FED"));
    chooseRow(menu, save);
    EXPECT_EQ(dialogsShown(), 0);

    // A make alone is enough: the other eight fields are stored empty.
    for (ComboBox* box : fields)
        box->setEditText(QString());
    typeText(window->CameraMake, QStringLiteral("Зенит"));
    answerName(QStringLiteral("Old"));
    chooseRow(menu, save);
    const QString old = entry({"Old", "Зенит", "", "", "", "", "", "", "", ""});
    EXPECT_EQ(app.setCamera, QStringList{old});
    EXPECT_EQ(fileSection("[camera]"), QStringList{old});
    EXPECT_EQ(window->popSelectedCamera, 0);

    const QStringList values{"ニコン", "Z 6", "body № 2 🎞", "Nikkor", "24-70 & more", "24", "70",
                             "2.8",    "4"};
    for (int i = 0; i < fields.size(); ++i)
        fields[i]->setEditText(values[i]);
    answerName(QStringLiteral("new"));
    chooseRow(menu, save);
    const QString current = entry(QStringList{"new"} + values);
    EXPECT_EQ(fileSection("[camera]"), QStringList({old, current}));
    EXPECT_EQ(rowsOf(menu), menuRows({"new", "Old"}, save));
    EXPECT_EQ(window->popSelectedCamera, 0);

    fields[0]->setEditText(QStringLiteral("Зенит-E"));
    answerName(QStringLiteral("OLD"));
    chooseRow(menu, save);
    const QString replaced =
        entry({"OLD", "Зенит-E", "Z 6", "body № 2 🎞", "Nikkor", "24-70 & more", "24", "70", "2.8", "4"});
    EXPECT_EQ(offered, QStringList({"new", "Old"}));
    EXPECT_EQ(app.setCamera, QStringList({current, replaced}));
    EXPECT_EQ(fileSection("[camera]"), QStringList({current, replaced}));

    removeFile();
    answerEscape();
    chooseRow(menu, save);
    EXPECT_FALSE(fileWritten());
    EXPECT_EQ(window->popSelectedCamera, -1);

    // Choosing writes all nine fields and leaves their lists of recent values alone.
    const QStringList recentMakes = rowsOf(window->CameraMake, false);
    for (ComboBox* box : fields)
        box->setEditText(QStringLiteral("typed"));
    chooseRow(menu, QStringLiteral("new"));
    for (int i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i]->currentText(), values[i]) << fields[i]->objectName().toStdString();
    EXPECT_EQ(rowsOf(window->CameraMake, false), recentMakes);
    EXPECT_EQ(window->popSelectedCamera, 0);
    EXPECT_FALSE(fileWritten());

    chooseRow(menu, remove);
    EXPECT_EQ(app.setCamera, QStringList{replaced});
    EXPECT_EQ(fileSection("[camera]"), QStringList{replaced});
    EXPECT_EQ(window->CameraMake->currentText(), values[0]);

    // Removing the only preset leaves the menu without its removal row.
    chooseRow(menu, QStringLiteral("OLD"));
    chooseRow(menu, remove);
    EXPECT_TRUE(app.setCamera.isEmpty());
    EXPECT_EQ(rowsOf(menu), menuRows({}, save));
    EXPECT_EQ(fileSection("[camera]"), QStringList());
}

namespace {

// Presets as the preferences file gives them at start: unsorted, one name twice in other case.
class PresetMenusFromTheFile : public PresetMenus {
  protected:
    void addPresets() override {
        app.setArtist = {entry({"Studio", "Ann", "(c) Ann"}), entry({"Rock & Roll", "Bob", ""}),
                         entry({"Дача", "Аня", ""})};
        app.setKeywords = {entry({"sea", "a, b"})};
        app.setCoords << entry({"Work", "1", "2", "", ""}) << entry({"home", "3", "4", "", ""});
        app.setCamera = {entry({"nikon", "B"}), entry({"Nikon", "A"})};
        app.Preferences(PreferencesAction::Save);
        app.Preferences(PreferencesAction::Read);
    }
};

} // namespace

TEST_F(PresetMenusFromTheFile, TheWindowOpensWithEveryMenuBuiltAndNothingChosen) {
    EXPECT_EQ(rowsOf(window->PopupMenuArtist),
              menuRows({"Rock & Roll", "Studio", "Дача"}, App::ltPresetArtist()));
    EXPECT_EQ(rowsOf(window->PopupMenuKeywords), menuRows({"sea"}, App::ltPresetKeywords()));
    EXPECT_EQ(rowsOf(window->PopupMenuGeotag), menuRows({"home", "Work"}, App::ltPresetGeotags()));
    EXPECT_EQ(rowsOf(window->PopupMenuCamera), menuRows({"Nikon", "nikon"}, App::ltPresetCamera()));
    EXPECT_EQ(app.setCoords.first(2), defaultCoords);
    for (PopupMenu* menu : {window->PopupMenuArtist, window->PopupMenuKeywords, window->PopupMenuGeotag,
                            window->PopupMenuCamera}) {
        SCOPED_TRACE(menu->objectName().toStdString());
        EXPECT_EQ(menu->currentIndex(), -1);
        const int separator = menu->findText(QString());
        EXPECT_FALSE(menu->model()->flags(menu->model()->index(separator, 0)) & Qt::ItemIsSelectable);
    }
    for (qint64 lastUsed : {window->popSelectedArtist, window->popSelectedKeywords, window->popSelectedGeotag,
                            window->popSelectedCamera})
        EXPECT_EQ(lastUsed, -1);

    // The geotag menu counts its last used preset behind the two defaults.
    window->buildPopSetGeotags(QStringLiteral("WORK"));
    EXPECT_EQ(window->PopupMenuGeotag->currentIndex(), 1);
    EXPECT_EQ(window->popSelectedGeotag, 3);
    window->buildPopSetGeotags(QString());
    EXPECT_EQ(window->PopupMenuGeotag->currentIndex(), -1);
    EXPECT_EQ(window->popSelectedGeotag, -1);
}

// The camera menu removes the preset of the chosen row; the other menus the first of its name.
TEST_F(PresetMenusFromTheFile, RemovalByRowForCamerasByNameForTheOthers) {
    chooseRow(window->PopupMenuCamera, QStringLiteral("nikon"));
    EXPECT_EQ(window->CameraMake->currentText(), QStringLiteral("B"));
    chooseRow(window->PopupMenuCamera, remove);
    EXPECT_EQ(app.setCamera, QStringList{entry({"Nikon", "A"})});
    EXPECT_EQ(fileSection("[camera]"), QStringList{entry({"Nikon", "A"})});

    app.setArtist = {entry({"Studio", "1"}), entry({"studio", "2"})};
    window->buildPopSetArtist(QString());
    chooseRow(window->PopupMenuArtist, QStringLiteral("studio"));
    chooseRow(window->PopupMenuArtist, remove);
    EXPECT_EQ(app.setArtist, QStringList{entry({"studio", "2"})});
}

TEST_F(PresetMenusFromTheFile, TheHandlerRunsForTheUsersChoiceOnlyNotForTheMenusOwnSelections) {
    handlertrace::setActive(true);
    const auto presetHandlersReached = [] {
        return handlertrace::take().filter(QStringLiteral("PopupMenuCamera_SelectionChanged")).size();
    };
    window->CameraMake->setEditText(QStringLiteral("Canon"));
    answerName(QStringLiteral("canon"));
    chooseRow(window->PopupMenuCamera, App::ltPresetCamera());
    EXPECT_EQ(presetHandlersReached(), 1);
    EXPECT_EQ(window->PopupMenuCamera->currentIndex(), 0);

    // Removing selects the preset's row first, and its values do not come back into the fields.
    window->CameraMake->setEditText(QStringLiteral("typed"));
    chooseRow(window->PopupMenuCamera, remove);
    EXPECT_EQ(presetHandlersReached(), 1);
    EXPECT_EQ(window->CameraMake->currentText(), QStringLiteral("typed"));
    handlertrace::setActive(false);
}

TEST_F(PresetMenusFromTheFile, ChoicesWhileABatchRunsAreTakenBack) {
    PopupMenu* menu = window->PopupMenuCamera;
    chooseRow(menu, QStringLiteral("Nikon"));
    window->CameraMake->setEditText(QStringLiteral("typed"));
    const QStringList before = app.setCamera;

    app.isProcessing = true;
    removeFile();
    chooseRow(menu, QStringLiteral("nikon"));
    EXPECT_EQ(window->CameraMake->currentText(), QStringLiteral("typed"));
    EXPECT_EQ(menu->currentIndex(), 0);
    EXPECT_EQ(window->popSelectedCamera, 0);
    chooseRow(menu, App::ltPresetCamera());
    chooseRow(menu, remove);
    EXPECT_EQ(dialogsShown(), 0);
    EXPECT_EQ(app.setCamera, before);
    EXPECT_FALSE(fileWritten());
    EXPECT_EQ(menu->currentIndex(), 0);

    // The program may still take the selection off.
    typeText(window->CameraModel, QStringLiteral("x"));
    EXPECT_EQ(menu->currentIndex(), -1);
    chooseRow(menu, QStringLiteral("Nikon"));
    EXPECT_EQ(menu->currentIndex(), -1);

    app.isProcessing = false;
    chooseRow(menu, QStringLiteral("Nikon"));
    EXPECT_EQ(window->CameraMake->currentText(), QStringLiteral("A"));
}

namespace {

// The text of each preset row.
QStringList shownNames(const PopupMenu* menu) {
    QStringList names;
    for (int row = 0; row < menu->count() && !menu->itemData(row).isValid(); ++row)
        names << menu->itemText(row);
    return names.first(names.indexOf(QString()));
}

} // namespace

// The preferences file takes a line that begins with "[" for a section header.
TEST_F(PresetMenus, ANameBeginningWithABracketOutlivesARestart) {
    PopupMenu* menu = window->PopupMenuArtist;
    typeText(window->EditArtist, QStringLiteral("Ann"));
    for (const char* name : {"[2024] Alps", "  [Дача]", "Zoo"}) {
        answerName(QString::fromUtf8(name));
        chooseRow(menu, App::ltPresetArtist());
    }
    EXPECT_EQ(shownNames(menu), QStringList({"  [Дача]", "[2024] Alps", "Zoo"}));
    // Typed again in other case, the name replaces its preset.
    window->EditArtist->setEditText(QStringLiteral("Bob"));
    answerName(QStringLiteral("[2024] ALPS"));
    chooseRow(menu, App::ltPresetArtist());
    EXPECT_EQ(app.setArtist.size(), 3);

    app.Preferences(PreferencesAction::Read);
    window->buildPopSetArtist(QString());
    EXPECT_EQ(shownNames(menu), QStringList({"[2024] ALPS", "[Дача]", "Zoo"}));
    chooseRow(menu, menu->itemText(0));
    EXPECT_EQ(window->EditArtist->currentText(), QStringLiteral("Bob"));
    EXPECT_EQ(window->popSelectedArtist, 0);
}

namespace {

// Counts the runs of a menu's handler.
class HandlerRuns {
  public:
    explicit HandlerRuns(const char* handler) : m_handler(QString::fromLatin1(handler)) {
        handlertrace::setActive(true);
        handlertrace::take();
    }
    ~HandlerRuns() { handlertrace::setActive(false); }
    qsizetype take() const { return handlertrace::take().filter(m_handler).size(); }

  private:
    QString m_handler;
};

void commitInputMethodText(QObject* target, const QString& text) {
    QInputMethodEvent composing(text, {});
    QApplication::sendEvent(target, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(target, &commit);
}

} // namespace

// On a closed preset menu the keys that would step from row to row (and so load a preset, open the
// save dialog or remove a preset on the way) open its list instead; only a choice in the list acts.
TEST_F(PresetMenusFromTheFile, KeysOnAClosedMenuOpenItsListAndOnlyAChoiceActs) {
    PopupMenu* menu = window->PopupMenuArtist;
    QAbstractItemView* list = menu->view();
    showPageOf(menu);
    menu->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->hasFocus(); }));
    window->EditArtist->setEditText(QStringLiteral("typed"));
    const HandlerRuns runs("PopupMenuArtist_SelectionChanged");

    struct Case {
        const char* what;
        std::function<void()> press;
    };
    const Case cases[] = {
        {"Down", [&] { QTest::keyClick(menu, Qt::Key_Down); }},
        {"Up", [&] { QTest::keyClick(menu, Qt::Key_Up); }},
        {"End", [&] { QTest::keyClick(menu, Qt::Key_End); }},
        {"Page Down", [&] { QTest::keyClick(menu, Qt::Key_PageDown); }},
        {"Home", [&] { QTest::keyClick(menu, Qt::Key_Home); }},
        {"r, the removal row's letter", [&] { QTest::keyClick(menu, 'r'); }},
        {"s, the save row's letter", [&] { QTest::keyClick(menu, 's'); }},
        {"Cyrillic д", [&] { typeText(menu, QStringLiteral("д")); }},
        {"an input method's 東京", [&] { commitInputMethodText(menu, QStringLiteral("東京")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.press();
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(menu->currentIndex(), -1);
        QTest::keyClick(list, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }));
        EXPECT_EQ(menu->currentIndex(), -1);
    }
    // The wheel steps no row either, with the focus on the menu.
    QWheelEvent wheel(QPointF(5, 5), menu->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(menu, &wheel);
    EXPECT_EQ(menu->currentIndex(), -1);
    EXPECT_EQ(runs.take(), 0);
    EXPECT_EQ(dialogsShown(), 0);
    EXPECT_EQ(window->EditArtist->currentText(), QStringLiteral("typed"));

    // Typed letters point at the row they begin; Return chooses it.
    typeText(menu, QStringLiteral("д"));
    ASSERT_TRUE(list->isVisible());
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }));
    EXPECT_EQ(menu->currentIndex(), 2);
    EXPECT_EQ(window->popSelectedArtist, 2);
    EXPECT_EQ(window->EditArtist->currentText(), QStringLiteral("Аня"));
    EXPECT_EQ(runs.take(), 1);
}

// An input method's text changes a field as typed keys do: the menu's selection goes, the last
// used preset stays, and choosing that preset again fills the field again.
TEST_F(PresetMenusFromTheFile, InputMethodTextInAFieldTakesTheSelectionOffTheMenu) {
    struct Case {
        PopupMenu* menu;
        QWidget* field;
        QString preset;
        std::function<QString()> text;
    };
    const auto comboText = [](ComboBox* box) { return [box] { return box->currentText(); }; };
    const auto lineText = [](QLineEdit* field) { return [field] { return field->text(); }; };
    const Case cases[] = {
        {window->PopupMenuArtist, window->EditArtist, "Studio", comboText(window->EditArtist)},
        {window->PopupMenuArtist, window->EditCopyright, "Studio", comboText(window->EditCopyright)},
        {window->PopupMenuKeywords, window->EditKeyword, "sea",
         [this] { return window->EditKeyword->toPlainText(); }},
        {window->PopupMenuGeotag, window->GeoElevation, "Work", lineText(window->GeoElevation)},
        {window->PopupMenuCamera, window->LensModel, "Nikon", comboText(window->LensModel)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString());
        chooseRow(c.menu, c.preset);
        const int row = c.menu->currentIndex();
        ASSERT_GE(row, 0);
        const QString filled = c.text();
        c.field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.field->hasFocus(); }));
        commitInputMethodText(QApplication::focusWidget(), QStringLiteral("東京🌸"));
        EXPECT_TRUE(c.text().contains(QStringLiteral("東京🌸")));
        EXPECT_EQ(c.menu->currentIndex(), -1);
        chooseRow(c.menu, c.preset);
        EXPECT_EQ(c.menu->currentIndex(), row);
        EXPECT_EQ(c.text(), filled);
    }
}

// A preferences file that cannot be written ends the handler with its error, but the menu still
// shows the list as it now is: its rows find their own presets, never their neighbours'.
TEST_F(PresetMenusFromTheFile, AFailedWriteLeavesTheMenuShowingTheChangedList) {
    PopupMenu* menu = window->PopupMenuArtist;
    const QString save = App::ltPresetArtist();
    chooseRow(menu, QStringLiteral("Rock & Roll"));
    removeFile();
    ASSERT_TRUE(QDir().mkdir(preferencesFile())); // a folder in the file's place
    // The handler runs as the menu's binding runs it; what the binding does with the error is its own.
    const auto choose = [menu](const QString& row) {
        const QSignalBlocker quiet(menu);
        menu->setCurrentIndex(menu->findText(row));
    };

    choose(remove);
    EXPECT_THROW(window->PopupMenuArtist_SelectionChanged(menu, menu->row(menu->currentIndex())),
                 platform::IOException);
    EXPECT_EQ(rowsOf(menu), menuRows({"Studio", "Дача"}, save));
    EXPECT_EQ(menu->currentIndex(), -1);
    EXPECT_EQ(window->popSelectedArtist, -1);

    window->EditArtist->setEditText(QStringLiteral("Zoë"));
    answerName(QStringLiteral("Новый"));
    choose(save);
    EXPECT_THROW(window->PopupMenuArtist_SelectionChanged(menu, menu->row(menu->currentIndex())),
                 platform::IOException);
    EXPECT_EQ(rowsOf(menu), menuRows({"Studio", "Дача", "Новый"}, save));
    EXPECT_EQ(window->popSelectedArtist, 2);

    chooseRow(menu, QStringLiteral("Дача"));
    EXPECT_EQ(window->EditArtist->currentText(), QStringLiteral("Аня"));
}

namespace {

// Names of hundreds of characters, alike up to their ends.
QString longName(const char* end) {
    return QStringLiteral("Summer wedding of Anna and Bartholomew in the old town hall, ").repeated(6) +
           QString::fromUtf8(end);
}

class PresetMenusWithLongNames : public PresetMenus {
  protected:
    void addPresets() override {
        app.setArtist = {entry({longName("A"), "Ann", "Ann Studio"}),
                         entry({longName("B"), "Bob", "Bob Studio"})};
        app.setKeywords = {entry({longName("A"), "a, b"})};
        app.setCoords << entry({longName("A"), "1", "2", "", ""});
        app.setCamera = {entry({longName("A"), "Make"})};
    }
};

} // namespace

TEST_F(PresetMenusWithLongNames, TheOpenListStaysWithinTheWindowAndARowStillAppliesItsWholePreset) {
    const QRect windowArea = window->geometry();
    for (PopupMenu* menu : {window->PopupMenuArtist, window->PopupMenuKeywords, window->PopupMenuGeotag,
                            window->PopupMenuCamera}) {
        SCOPED_TRACE(menu->objectName().toStdString());
        showPageOf(menu);
        QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(menu->width() - 8, menu->height() / 2));
        QWidget* list = menu->view()->window();
        ASSERT_TRUE(list->isVisible());
        EXPECT_LE(list->frameGeometry().width(), windowArea.width());
        EXPECT_LE(list->frameGeometry().right(), windowArea.right());
        const QString shown = menu->itemText(0);
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Summer wedding")) && shown.contains(QChar(0x2026)) &&
                    shown.endsWith(QStringLiteral("town hall, A")))
            << shown.toStdString();
        QTest::keyClick(menu->view(), Qt::Key_Escape);
        EXPECT_FALSE(list->isVisible());
    }

    ASSERT_TRUE(clickListRow(window->PopupMenuArtist, 1));
    EXPECT_EQ(window->EditArtist->currentText(), QStringLiteral("Bob"));
    EXPECT_EQ(window->EditCopyright->currentText(), QStringLiteral("Bob Studio"));
    EXPECT_EQ(window->popSelectedArtist, 1);
    EXPECT_EQ(presets::name(app.setArtist.at(1)), longName("B"));
}

namespace {

// Every kind holds a preset named "Studio", as a user who names presets after one place would.
class PresetMenusSharingAName : public PresetMenus {
  protected:
    void addPresets() override {
        app.setArtist = {entry({"Studio", "Ann", "(c) Ann"})};
        app.setKeywords = {entry({"Studio", "portrait"})};
        app.setCoords << entry({"Studio", "1", "2", "", ""});
        app.setCamera = {entry({"Studio", "Canon", "EOS R"})};
    }
};

} // namespace

// The save-preset dialog's name is shared by the four menus. A save row whose fields hold nothing to
// store marks no preset of its kind, even one carrying the name another kind just saved under, so
// that the removal row that follows removes nothing.
TEST_F(PresetMenusSharingAName, ASaveThatStoresNothingLeavesNoPresetToRemove) {
    struct Kind {
        const char* name;
        PopupMenu* menu;
        QString saveText;
        const char* section;
        const qint64& lastUsed;
        std::function<void()> fillSomething; // gives the kind something to store
        std::function<void()> fillNothing;   // leaves it nothing, with something typed
    };
    Window1* w = window;
    const Kind artist{"artist",
                      w->PopupMenuArtist,
                      App::ltPresetArtist(),
                      "[artist]",
                      w->popSelectedArtist,
                      [w] { typeText(w->EditArtist, QStringLiteral("Bob")); },
                      [w] {
                          w->EditArtist->setEditText(QString());
                          w->EditCopyright->setEditText(QString());
                          typeText(w->EditCopyright, QStringLiteral("  "));
                      }};
    const Kind keywords{"keywords",
                        w->PopupMenuKeywords,
                        App::ltPresetKeywords(),
                        "[keyword]",
                        w->popSelectedKeywords,
                        [w] { typeText(w->EditKeyword, QStringLiteral("sea")); },
                        [w] {
                            w->EditKeyword->setPlainText(QString());
                            typeText(w->EditKeyword, QStringLiteral(" \n "));
                        }};
    const Kind geotags{"geotags",
                       w->PopupMenuGeotag,
                       App::ltPresetGeotags(),
                       "[coordinate]",
                       w->popSelectedGeotag,
                       [w] {
                           typeText(w->GeoLatitude, QStringLiteral("3"));
                           typeText(w->GeoLongitude, QStringLiteral("4"));
                       },
                       [w] {
                           w->GeoLatitude->clear();
                           w->GeoLongitude->clear();
                           typeText(w->GeoLongitude, QStringLiteral("6.2"));
                       }};
    const Kind camera{"camera",
                      w->PopupMenuCamera,
                      App::ltPresetCamera(),
                      "[camera]",
                      w->popSelectedCamera,
                      [w] { typeText(w->CameraMake, QStringLiteral("Nikon")); },
                      [w] {
                          for (ComboBox* box : {w->CameraMake, w->CameraModel})
                              box->setEditText(QString());
                          typeText(w->CameraModel, QStringLiteral("FED"));
                      }};
    struct Case {
        const Kind& saved; // saves under "Studio" first
        const Kind& empty; // then has nothing to save
    };
    for (const Case& c :
         {Case{artist, camera}, Case{camera, artist}, Case{geotags, keywords}, Case{keywords, geotags}}) {
        SCOPED_TRACE(std::string(c.saved.name) + " saved, then " + c.empty.name);
        c.saved.fillSomething();
        answerName(QStringLiteral("Studio"));
        chooseRow(c.saved.menu, c.saved.saveText);
        ASSERT_EQ(window->newSetName, QStringLiteral("Studio"));
        const QStringList before = fileSection(QString::fromLatin1(c.empty.section));
        const qsizetype dialogs = dialogsShown();

        c.empty.fillNothing();
        chooseRow(c.empty.menu, c.empty.saveText);
        EXPECT_EQ(dialogsShown(), dialogs);
        EXPECT_EQ(c.empty.menu->currentIndex(), -1);
        EXPECT_EQ(c.empty.lastUsed, -1);

        chooseRow(c.empty.menu, remove);
        EXPECT_EQ(fileSection(QString::fromLatin1(c.empty.section)), before);
        EXPECT_EQ(c.empty.menu->findText(QStringLiteral("Studio")), 0);
    }
}
