#pragma once

#include "platform/Shell.h"

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace batch {

// The most files that one ExifTool read takes, so that a run of many files pays for few reads.
inline constexpr qsizetype kFilesPerExiftoolRead = 100;

// Runs ExifTool with the arguments, which ask for JSON ("-j") of some files, through the shell and
// gives each file's tags by the path ExifTool was given ("SourceFile", taken out of the tags). Only
// the standard output is the JSON: the shell's own setting for the error output is given back. A file
// that ExifTool could not read has no entry.
// exiftool: the stored path, possibly in double quotes.
QHash<QString, QJsonObject> readJsonOfFiles(platform::Shell& shell, const QString& exiftool,
                                            const QStringList& arguments);

} // namespace batch
