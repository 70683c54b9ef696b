#pragma once

#include <QString>

namespace platform {

// The user's preferences folder ($XDG_CONFIG_HOME, else ~/.config), created when missing.
QString preferencesFolder();
// The user's Documents folder (XDG), else the home folder.
QString documentsFolder();
// A path inside the preferences folder.
QString preferencesFile(const QString& name);
// The path as a person reads it best on a short line: a path in the home folder begins with "~/".
QString shortenedForDisplay(const QString& path);

} // namespace platform
