#pragma once

#include <QString>
#include <QStringList>

// The command lines of the raw converters and the reading of their reports. dcraw identifies a
// file and writes its embedded thumbnail to standard output; the LibRaw tools identify with
// raw-identify (in the converter's folder) and extract with simple_dcraw, which writes the thumbnail
// beside the file and names it in its report. Neither kind of tool is judged by its exit code.
namespace rawtools {

enum class Mode { Dcraw, LibRaw };

// dcraw mode when the converter's file name begins with "dcraw" (letter case ignored), else LibRaw:
// simple_dcraw kept in a folder called dcraw is still a LibRaw tool.
Mode modeFor(const QString& storedToolPath);

// The identifying program: the converter itself for dcraw, raw-identify in its folder for LibRaw.
QString identifyProgram(const QString& storedToolPath, Mode mode);
// file: an absolute path.
QStringList identifyArguments(Mode mode, const QString& file);
// dcraw writes the thumbnail to standard output (as TIFF where it can), simple_dcraw beside the file.
QStringList extractArguments(Mode mode, const QString& file);

// The identification text: the report's lines that contain "raw" or "thumb" (letter case ignored),
// trimmed and lower-cased as a whole.
QString identificationText(const QString& report);
// Whether the identification text promises an embedded thumbnail of a raw file.
bool promisesThumbnail(const QString& identificationText);
// Whether the extraction's report tells of a failure ("no such", "could not"; letter case ignored).
bool reportsFailure(const QString& extractionReport);

// The file's own side-car that the report names after "Writing thumbnail file" (the rest of the
// report, trimmed); empty when it names none.
QString reportedThumbnail(const QString& extractionReport, const QString& file);

// The thumbnails that may lie beside an image, named after its full path, in the order they are
// looked for.
QStringList sideCarCandidates(const QString& file);
// Whether path is one of the file's own side-car names (and so may be read and then deleted as the
// thumbnail a tool wrote for this file). Any other path a report names is left alone.
bool isOwnSideCar(const QString& path, const QString& file);

} // namespace rawtools
