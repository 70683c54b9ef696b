#include "presets/PresetMenu.h"

#include "app/App.h"
#include "platform/ChoiceBox.h"
#include "platform/PresetEntry.h"
#include "presets/PresetKind.h"
#include "presets/PresetList.h"
#include "presets/SaveAsSet.h"

#include <QSignalBlocker>

namespace presets {

namespace {

// The row the menu showed when its handler last saw it, so that a choice can be taken back.
const char* const ShownRowProperty = "kestrolaPresetRow";

int lastShownRow(const PopupMenu* menu) {
    const QVariant row = menu->property(ShownRowProperty);
    return row.isValid() ? row.toInt() : -1;
}

// Selects the row without running the menu's handler.
void showRow(PopupMenu* menu, int row) {
    const QSignalBlocker quiet(menu);
    menu->setCurrentIndex(row);
    menu->setProperty(ShownRowProperty, menu->currentIndex());
}

// The user cannot choose "no row", so only a row chosen during a batch run is taken back; a
// selection emptied by the program stands.
bool takenBackDuringRun(PopupMenu* menu) {
    const int before = lastShownRow(menu);
    const int now = menu->currentIndex();
    menu->setProperty(ShownRowProperty, now);
    const App* app = AppInstance();
    if (!app || !app->isProcessing || now < 0)
        return false;
    showRow(menu, before);
    return true;
}

void choose(const PresetKind& kind, int row) {
    const qsizetype index = presetIndexOfRow(kind.list, kind.first, row);
    if (index < 0)
        return;
    kind.lastUsed = index;
    kind.fill(kind.list.at(index));
}

// Writes the preferences file. When that fails the error goes on, but first the menu is rebuilt
// with selectName, so that its rows still show the presets of the list that has changed.
void writePreferences(const PresetKind& kind, const QString& selectName) {
    try {
        AppInstance()->Preferences(PreferencesAction::Save);
    } catch (...) {
        buildMenu(kind, selectName);
        throw;
    }
}

// Asks for the name; empty when the dialog was cancelled or closed.
QString askName(const PresetKind& kind) {
    SaveAsSet* dialog = SaveAsSetInstance();
    dialog->ComboBox1->clear();
    dialog->ComboBox1->addItems(presetNames(kind.list, kind.first));
    kind.window.presetName().clear();
    dialog->ShowModal();
    return kind.window.presetName();
}

// A save that stores nothing marks no preset: the name another kind's save left behind may be
// carried by a preset of this kind too, and would become the one its removal row removes.
void save(const PresetKind& kind) {
    QString stored;
    if (kind.somethingToSave() && !askName(kind).isEmpty()) {
        const QString entry = makeEntry(QStringList{kind.window.presetName()} + kind.valuesToSave());
        // The name as stored, so that the menu marks it.
        stored = name(entry);
        kind.window.presetName() = stored;
        storePreset(kind.list, kind.first, entry);
        writePreferences(kind, stored);
    }
    buildMenu(kind, stored);
}

void remove(const PresetKind& kind) {
    if (kind.lastUsed < 0)
        return;
    showRow(kind.menu, rowOfPresetIndex(kind.list, kind.first, kind.lastUsed));
    if (kind.removal == PresetKind::Removal::ByIndex)
        removeAt(kind.list, kind.first, kind.lastUsed);
    else if (kind.lastUsed < kind.list.size())
        removeNamed(kind.list, kind.first, name(kind.list.at(kind.lastUsed)));
    writePreferences(kind, QString());
    buildMenu(kind, QString());
    showRow(kind.menu, -1);
}

} // namespace

void buildMenu(const PresetKind& kind, const QString& selectName) {
    const MenuLayout layout =
        layOutMenu(kind.list, kind.first, selectName, kind.saveText, App::ltPresetRemove());
    const QSignalBlocker quiet(kind.menu);
    kind.menu->clear();
    for (const MenuRow& row : layout.rows) {
        if (row.kind == MenuRow::Kind::Separator)
            kind.menu->addSeparator();
        else
            kind.menu->addItem(row.text, row.tag.isEmpty() ? QVariant() : QVariant(row.tag));
    }
    showRow(kind.menu, layout.markedRow);
    kind.lastUsed = layout.markedIndex;
}

void handleSelection(const PresetKind& kind) {
    if (takenBackDuringRun(kind.menu))
        return;
    const int row = kind.menu->currentIndex();
    if (row < 0 || kind.menu->count() == 0)
        return;
    const QString tag = kind.menu->itemData(row).toString();
    if (tag.compare(SaveTag, Qt::CaseInsensitive) == 0)
        save(kind);
    else if (tag.compare(RemoveTag, Qt::CaseInsensitive) == 0)
        remove(kind);
    else
        choose(kind, row);
}

} // namespace presets
