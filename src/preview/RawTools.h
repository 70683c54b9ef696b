#pragma once

#include <QString>
#include <QStringList>

// The command lines of the raw converters and the reading of their reports. dcraw identifies a
// file and writes its embedded thumbnail to standard output; the LibRaw tools identify with
// raw-identify (in the converter's folder) and extract with simple_dcraw, which writes the thumbnail
// beside the file and names it in its report.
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
// trimmed and lower-cased as a whole. The report names the file; its path is taken out first, so
// the words in the file's name or folder count for nothing.
QString identificationText(const QString& report, const QString& file);
// Whether the identification text promises an embedded thumbnail of a raw file.
bool promisesThumbnail(const QString& identificationText);
// Whether an extraction of the file failed: the tool did not run to an end with the exit code 0
// (dcraw ends with 1 on each error; a thumbnail file that cannot be made keeps it from starting), or
// its report tells of a failure, which simple_dcraw prints while ending with 0: "no such" or
// "could not" anywhere, or a line that begins with "Cannot" ("Cannot write ...", "Cannot unpack_thumb
// ...", "Cannot open_file ..."), letter case ignored. The words are looked for in the report without
// the file's own path, so a file named with them does not fail.
bool extractionFailed(int exitCode, const QString& extractionReport, const QString& file);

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
