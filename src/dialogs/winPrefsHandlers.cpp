// What the preferences dialog does: its opening fills the controls from the application object;
// Save checks and stores them; the path fields and Select buttons locate the tools at once; the tag
// list follows its filter and hands tags to the preferred-tags text.

#include "app/App.h"
#include "dialogs/DialogWindow.h"
#include "dialogs/PreferredTags.h"
#include "dialogs/PrefsChoices.h"
#include "dialogs/TagChoices.h"
#include "dialogs/winPrefs.h"
#include "platform/ChoiceBox.h"
#include "platform/ListBox.h"
#include "platform/OpenFileDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <stdexcept>

namespace {

using RowsOfPlace = QStringList (*)(int place);

App& theApp() {
    App* app = AppInstance();
    if (!app)
        throw std::logic_error("the preferences dialog needs the application object");
    return *app;
}

std::optional<QString> entryAt(const QStringList& entries, int index) {
    return index < entries.size() ? std::optional<QString>(entries.at(index)) : std::nullopt;
}

void selectRows(const QList<PopupMenu*>& places, const QStringList& entries, RowsOfPlace rowsOf) {
    for (int i = 0; i < places.size(); ++i)
        places.at(i)->setCurrentIndex(tagchoices::rowToSelect(entryAt(entries, i), rowsOf(i + 1)));
}

// read: the entries the places were opened with, which a place without a selected row keeps.
QStringList selectedEntries(const QList<PopupMenu*>& places, RowsOfPlace rowsOf, const QStringList& read) {
    // The first place never keeps its last row.
    PopupMenu* first = places.first();
    first->setCurrentIndex(tagchoices::firstPlaceRow(first->currentIndex(), rowsOf(1)));
    QStringList entries;
    for (int i = 0; i < places.size(); ++i)
        entries << tagchoices::placeEntry(places.at(i)->currentIndex(), rowsOf(i + 1), entryAt(read, i));
    return entries;
}

// A path field whose tool was not found turns red until a later path is accepted.
void markNotFound(QLineEdit* field, bool notFound) {
    QPalette palette;
    if (notFound) {
        palette = field->palette();
        palette.setColor(QPalette::Base, QColor::fromRgb(0xFF0000));
    }
    field->setPalette(palette);
}

} // namespace

void winPrefs::Event_Opening() {
    GroupBox2->setEnabled(false);
    GroupBox2->setVisible(false);
    const App& app = theApp();
    selectRows(datePlaces(), app.setDates, tagchoices::dateRows);
    selectRows(numberPlaces(), app.setNumbers, tagchoices::numberRows);
    prefDigits->setCurrentIndex(tagchoices::rowToSelect(app.setDigits, tagchoices::digitRows()));
    prefGeoLatitude->setText(app.setCoords.value(0));
    prefGeoLongitude->setText(app.setCoords.value(1));
    chkAlwAdrbook->setChecked(app.alwAdrbook);
    EditPathExiftool->setText(app.pathToExiftool);
    EditPathFfmpeg->setText(app.pathToffmpeg);
    EditPathLibraw->setText(app.pathTodcraw);
    filterTags(); // the filter is empty: every tag
    if (!app.setOwnTags.isEmpty())
        prefOwnEXIF->setPlainText(app.setOwnTags.join(u'\n'));
}

void winPrefs::filterTags() {
    prefExiftoolTags->clear();
    prefExiftoolTags->setHeaderLabels({App::ltTab2Head()});
    QList<QTreeWidgetItem*> rows;
    for (const QString& tag : preferredtags::tagsContaining(theApp().exifTags, prefFilterTags->text()))
        rows << new QTreeWidgetItem({tag});
    prefExiftoolTags->addTopLevelItems(rows);
}

void winPrefs::prefFilterTags_Pressed(QLineEdit*) {
    filterTags();
}

void winPrefs::prefFilterTags_KeyUp(QLineEdit*, const QString&) {
    filterTags();
}

void winPrefs::prefExiftoolTags_DoublePressed(ListBox* list) {
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    prefOwnEXIF->setPlainText(
        preferredtags::withTagAdded(prefOwnEXIF->toPlainText(), selected.first()->text(0)));
}

// Save. Everything is prepared and checked before anything is stored: while a preferred tag is
// unknown, the dialog shows it marked and stays open, and the settings stay as they were.
void winPrefs::PushButton1_Pressed(QPushButton*) {
    App& app = theApp();
    PrefsChoices choices = PrefsChoices::of(app);
    choices.dates = selectedEntries(datePlaces(), tagchoices::dateRows, app.setDates);
    choices.numbers = selectedEntries(numberPlaces(), tagchoices::numberRows, app.setNumbers);
    choices.digits = tagchoices::entryFor(prefDigits->currentIndex(), tagchoices::digitRows());
    storeDefaultCoordinate(choices.coords, 0, prefGeoLatitude->text());
    storeDefaultCoordinate(choices.coords, 1, prefGeoLongitude->text());
    const preferredtags::Check tags =
        preferredtags::check(prefOwnEXIF->toPlainText(), app.exifTags, App::ltErrorTag());
    choices.ownTags = tags.accepted;
    if (tags.hasNames)
        prefOwnEXIF->setPlainText(tags.lines.join(u'\n'));
    if (tags.rejected)
        return;

    const PrefsChoices before = PrefsChoices::of(app);
    choices.applyTo(app);
    bool quitAfterSaving = false;
    try {
        quitAfterSaving = applyContactsPermission(before.alwAdrbook);
        app.Preferences(PreferencesAction::Save);
    } catch (...) {
        before.applyTo(app); // a failed write keeps nothing of this Save; the dialog stays open
        throw;
    }
    closeDialog();
    if (quitAfterSaving)
        app.Quit();
    addOwnTagsToMainWindow(app.setOwnTags);
}

// The contacts box is hidden, so it keeps the value it was opened with. True when access was newly
// allowed but no contact could be read: the program must then quit and be started again.
bool winPrefs::applyContactsPermission(bool allowedBefore) {
    App& app = theApp();
    app.alwAdrbook = chkAlwAdrbook->isChecked();
    RegisteredDialogWindow::get().buildPopAdrBook();
    if (allowedBefore || !chkAlwAdrbook->isChecked() || app.alwAdrbook)
        return false;
    app.alwAdrbook = true;
    app.showMessage(App::ltMsgContacts(), MessageKind::Notice);
    return true;
}

void winPrefs::addOwnTagsToMainWindow(const QStringList& names) {
    ListBox* list = RegisteredDialogWindow::get().ownTagsList();
    QStringList tagCells;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        tagCells << list->topLevelItem(row)->text(0);
    for (const preferredtags::Placement& placement : preferredtags::placeInOwnTags(names, tagCells)) {
        QTreeWidgetItem* item = list->topLevelItem(placement.row);
        item->setText(0, placement.name);
        QFont font = item->font(0);
        font.setItalic(false);
        item->setFont(0, font);
    }
}

void winPrefs::PushButton2_Pressed(QPushButton*) {
    closeDialog();
}

void winPrefs::EditPathExiftool_FocusLost(QLineEdit* field) {
    toolPathLeft(field, PrefsTool::Exiftool);
}

void winPrefs::EditPathFfmpeg_FocusLost(QLineEdit* field) {
    toolPathLeft(field, PrefsTool::Ffmpeg);
}

void winPrefs::EditPathLibraw_FocusLost(QLineEdit* field) {
    toolPathLeft(field, PrefsTool::RawConverter);
}

void winPrefs::selectExif_Pressed(QPushButton*) {
    toolPathSelected(EditPathExiftool, PrefsTool::Exiftool);
}

void winPrefs::selectMpeg_Pressed(QPushButton*) {
    toolPathSelected(EditPathFfmpeg, PrefsTool::Ffmpeg);
}

void winPrefs::selectRaw_Pressed(QPushButton*) {
    toolPathSelected(EditPathLibraw, PrefsTool::RawConverter);
}

// Leaving a path field, changed or not, hands its text to the tool's locator.
void winPrefs::toolPathLeft(QLineEdit* field, PrefsTool tool) {
    const QString found = locateTool(theApp(), tool, field->text());
    if (!found.isEmpty())
        field->setText(found);
    markNotFound(field, found.isEmpty());
}

// A file chosen with Select is handed to the locator; the field then shows the tool's path, also
// when that is empty. Only an accepted path changes the field's colour (it takes the red away).
void winPrefs::toolPathSelected(QLineEdit* field, PrefsTool tool) {
    App& app = theApp();
    app.setWaitCursor(false);
    const QString chosen = platform::chooseOpenFile(this);
    if (chosen.isEmpty())
        return;
    field->setText(chosen);
    const QString found = locateTool(app, tool, chosen);
    field->setText(toolPath(app, tool));
    if (!found.isEmpty())
        markNotFound(field, false);
}
