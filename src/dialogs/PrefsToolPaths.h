#pragma once

#include <QString>

class App;

// The outside tools whose paths the preferences dialog edits.
enum class PrefsTool { Exiftool, Ffmpeg, RawConverter };

// Hands a candidate path (as typed or chosen; line breaks are taken out) to the tool's locator, which
// sets the tool's path in the application object, and returns the path found (between double
// quotes), or the empty text when the tool is nowhere.
// The program cannot work without ExifTool, so a candidate that leads to no ExifTool keeps the path
// ExifTool had and does not quit the program: that is left to the start-up.
QString locateTool(App& app, PrefsTool tool, const QString& candidate);

// The tool's path as the application object holds it.
QString toolPath(const App& app, PrefsTool tool);
