#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A kind's presets as a list of entries, and the pop-up menu laid out from them. Presets begin at
// the index `first` of their list: 0 for most kinds, 2 for geotags, whose list begins with the
// default latitude and longitude. Entries that are blank (nothing left once trimmed) are no presets.
namespace presets {

inline const QString SaveTag = QStringLiteral("save");
inline const QString RemoveTag = QStringLiteral("delete");

struct MenuRow {
    enum class Kind { Preset, Separator, Save, Remove };
    Kind kind;
    QString text;
    QString tag; // SaveTag, RemoveTag or empty
};

struct MenuLayout {
    QList<MenuRow> rows;
    int markedRow = -1;      // the row to select; -1: none
    qint64 markedIndex = -1; // the list index of the preset in that row; -1: none
};

// Sorts the presets in place, by name without regard to letter case first; the entries before
// `first` keep their places.
void sortPresets(QStringList& list, qsizetype first);

// Sorts the presets and lays out their menu: one row per preset showing its name as it stands, a
// separator, the save row and, when there is a preset, the removal row. Marks the last preset whose
// name equals selectName without regard to case; an empty selectName marks none.
MenuLayout layOutMenu(QStringList& list, qsizetype first, const QString& selectName, const QString& saveText,
                      const QString& removeText);

// The list index of the preset that menu row `row` shows, or -1 when the row shows none.
qsizetype presetIndexOfRow(const QStringList& list, qsizetype first, int row);
// The menu row that shows the preset at `index`, or -1.
int rowOfPresetIndex(const QStringList& list, qsizetype first, qsizetype index);

// The names of the presets, in list order.
QStringList presetNames(const QStringList& list, qsizetype first);

// Puts the entry in place of the first preset whose name equals its name without regard to case,
// or appends it. Returns the entry's index; -1 when the list lacks the entries before `first`, and
// then stores nothing.
qsizetype storePreset(QStringList& list, qsizetype first, const QString& entry);

// Removes the first preset of that name (without regard to case). Returns whether one was removed.
bool removeNamed(QStringList& list, qsizetype first, const QString& name);
// Removes the preset at that index. Returns whether the index held a preset.
bool removeAt(QStringList& list, qsizetype first, qsizetype index);

} // namespace presets
