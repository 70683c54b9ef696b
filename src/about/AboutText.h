#pragma once

#include <QString>

// The texts of the about window, built from plain values. Lines end in a carriage return, never in a
// line feed.
namespace about {

struct ToolPaths {
    QString exiftool;
    QString dcraw;
    QString ffmpeg;
};

// "Kestrola v" and the short version, an empty line, the notice for the years from 2007 to the
// given one and the maker line, which ends the header.
QString header(const QString& shortVersion, int year);

// The about text: the system and the tool paths as given (in double quotes, or empty for a tool that
// was not found), the release history and the closing lines with the notice up to the given year.
QString aboutText(const QString& osVersion, const ToolPaths& paths, int year);

// The length of the red run at the start of the text: through the end of the first "install"
// (letter case ignored), or the first six characters when there is none.
qsizetype redRunLength(const QString& text);

} // namespace about
