/*
 * Sorts, searches and edits a preset list in place and derives the menu rows from it.
 * presetIndexes() decides which entries count as presets; the layout, the lookups and the edits go
 * through it, so menu row n shows the preset at position n of its result. Storing does not sort
 * but layOutMenu() does, so an index or row taken before a layout may point elsewhere after it.
 */
#include "presets/PresetList.h"

#include "platform/PresetEntry.h"

#include <algorithm>

namespace presets {

namespace {

bool isBlank(const QString& entry) {
    // An entry with an empty name but a separator and further fields is not blank, so it still
    // counts as a preset.
    return entry.trimmed().isEmpty();
}

// Letter case parts names only where they are otherwise equal, so that "alpha", "Beta" and "gamma"
// sort as a reader expects; the whole entry settles the rest.
bool sortsBefore(const QString& left, const QString& right) {
    const QString leftName = name(left);
    const QString rightName = name(right);
    if (const int byName = QString::compare(leftName, rightName, Qt::CaseInsensitive); byName != 0)
        return byName < 0;
    if (const int byCase = QString::compare(leftName, rightName, Qt::CaseSensitive); byCase != 0)
        return byCase < 0;
    // Entries equal in every character give false both ways, as std::stable_sort needs.
    return QString::compare(left, right, Qt::CaseSensitive) < 0;
}

// The list indexes of the presets, in list order.
QList<qsizetype> presetIndexes(const QStringList& list, qsizetype first) {
    QList<qsizetype> indexes;
    for (qsizetype i = first; i < list.size(); ++i)
        if (!isBlank(list.at(i)))
            indexes << i;
    return indexes;
}

} // namespace

void sortPresets(QStringList& list, qsizetype first) {
    // With fewer entries than first, begin() + first would lie beyond the end.
    if (first < list.size())
        std::stable_sort(list.begin() + first, list.end(), sortsBefore);
}

MenuLayout layOutMenu(QStringList& list, qsizetype first, const QString& selectName, const QString& saveText,
                      const QString& removeText) {
    sortPresets(list, first);
    MenuLayout layout;
    for (const qsizetype index : presetIndexes(list, first)) {
        const QString presetName = name(list.at(index));
        if (!selectName.isEmpty() && sameName(presetName, selectName)) {
            // The row is not appended yet, so the current size is the number it is about to get.
            layout.markedRow = int(layout.rows.size());
            layout.markedIndex = index;
        }
        layout.rows.append({MenuRow::Kind::Preset, presetName, QString()});
    }
    const bool anyPreset = !layout.rows.isEmpty();
    layout.rows.append({MenuRow::Kind::Separator, QString(), QString()});
    layout.rows.append({MenuRow::Kind::Save, saveText, SaveTag});
    if (anyPreset)
        layout.rows.append({MenuRow::Kind::Remove, removeText, RemoveTag});
    return layout;
}

qsizetype presetIndexOfRow(const QStringList& list, qsizetype first, int row) {
    const QList<qsizetype> indexes = presetIndexes(list, first);
    // With first 2 and the list 1, 2, A, blank, B the indexes are 2 and 4: row 1 gives 4, and row
    // 2, the separator, gives -1.
    return row >= 0 && row < indexes.size() ? indexes.at(row) : -1;
}

int rowOfPresetIndex(const QStringList& list, qsizetype first, qsizetype index) {
    return int(presetIndexes(list, first).indexOf(index));
}

QStringList presetNames(const QStringList& list, qsizetype first) {
    QStringList names;
    for (const qsizetype index : presetIndexes(list, first))
        names << name(list.at(index));
    return names;
}

qsizetype storePreset(QStringList& list, qsizetype first, const QString& entry) {
    // An entry appended to a list without its leading entries would stand in for one of them.
    if (list.size() < first)
        return -1;
    for (const qsizetype index : presetIndexes(list, first)) {
        if (sameName(name(list.at(index)), name(entry))) {
            list[index] = entry;
            return index;
        }
    }
    list.append(entry);
    return list.size() - 1;
}

bool removeNamed(QStringList& list, qsizetype first, const QString& presetName) {
    for (const qsizetype index : presetIndexes(list, first)) {
        if (sameName(name(list.at(index)), presetName)) {
            // Removal shifts the later indexes down by one, so the loop must end here.
            list.removeAt(index);
            return true;
        }
    }
    return false;
}

bool removeAt(QStringList& list, qsizetype first, qsizetype index) {
    // This turns away -1, the entries before first, blanks and indexes past the end.
    if (!presetIndexes(list, first).contains(index))
        return false;
    list.removeAt(index);
    return true;
}

} // namespace presets
