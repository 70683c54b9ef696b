#pragma once

#include <QString>
#include <QStringList>

class App;

// The layout of the preferences file "kst-prefs.ini": sections, each an empty line, a header such as
// "[artist]" and its value lines, ended by "[--]" and an empty line. Every value line is written and
// read through preferencesline, so that no value can split its line or read as a header. The file
// I/O lies with App::Preferences; these functions only turn settings into lines and back.

inline const QString preferencesFileName = QStringLiteral("kst-prefs.ini");

// The file written when none exists yet.
QStringList defaultPreferencesLines();

// The whole file as a save writes it from the settings of the application object.
QStringList savedPreferencesLines(const App& app);

// Reads the lines of the file into the application object: empties the presets, the tag choices and
// the preferred tags, takes every value line of a recognised section, and then completes the lists
// that came out empty or short. Tool paths and recent values change only where a line gives them.
void readPreferencesLines(App& app, const QStringList& lines);
