#pragma once

#include <QString>
#include <QStringList>

namespace bench {

// Makes `count` small JPEGs "photo-001.jpg"... in the folder. Their names, sorted; empty when one
// could not be saved.
QStringList makeSampleJpegs(const QString& folder, int count);

// Makes `count` tiny DNGs "raw-001.dng"... in the folder, each with the same date taken, which
// ExifTool (stored form) puts in. Their names, sorted; empty when one could not be made.
QStringList makeSampleDngs(const QString& folder, int count, const QString& exiftool);

// Replaces the work folder's file of that name by a fresh copy of the source folder's file, so
// that every write starts from the same input at the same path. Its absolute path; empty when the
// copy failed.
QString freshCopy(const QString& sourceFolder, const QString& workFolder, const QString& name);

} // namespace bench
