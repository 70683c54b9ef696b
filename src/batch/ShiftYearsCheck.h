#pragma once

#include "platform/Shell.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace batch {

// A file that a fixed shift moves: its absolute path and the date arguments that the run gives it.
struct ShiftedFile {
    QString path;
    QStringList dateArgs;
};

// Before a shift run writes anything: reads the dates that the shift moves, in one ExifTool run per
// up to 100 files through the shell, and adds a problem line for each file that the shift would give
// a date outside the years 1 to 9999 (its name, the tag and that date), the first few files only and
// then how many more. A file that lacks those dates, or that ExifTool cannot read, is no problem.
// exiftool: the stored path, possibly in double quotes.
void checkShiftedYears(const QString& exiftool, platform::Shell& shell, const QList<ShiftedFile>& files,
                       QString& messages);

} // namespace batch
