#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "presets/PresetWindow.h"

class PopupMenu;

namespace presets {

// One kind of preset as the menu protocol works with it: its list on the application object, its
// menu and last used preset on the main window, and how the kind reads and fills its fields.
struct PresetKind {
    enum class Removal {
        ByName, // the first preset named as the last used one
        ByIndex // the preset at the last used index
    };

    PresetWindow& window;
    QStringList& list;
    qsizetype first; // where the presets begin in the list
    PopupMenu* menu;
    qint64& lastUsed; // list index of the last used preset, -1 for none
    QString saveText;
    Removal removal;
    // Whether the fields hold something to store.
    std::function<bool()> somethingToSave;
    // Prepares the fields for storing and gives the values that follow the name, in field order.
    std::function<QStringList()> valuesToSave;
    // Puts a preset's values into the fields.
    std::function<void(const QString& entry)> fill;
};

} // namespace presets
