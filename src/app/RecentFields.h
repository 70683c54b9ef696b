#pragma once

#include <QString>
#include <QStringList>

#include <span>

class App;

// The fields that remember their recently used values: for each, the list the application keeps,
// the preferences-file section that stores it and whether values that differ in letter case alone
// count as different.
namespace recentfields {

struct RecentField {
    const char* key; // the section's name in the preferences file, without its brackets
    QStringList App::*list;
    Qt::CaseSensitivity comparison;
};

// In the order of their sections in the preferences file.
std::span<const RecentField> all();

// The field that keeps the given list.
const RecentField& fieldOf(QStringList App::*list);

} // namespace recentfields
