#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Outside tools that misbehave on purpose, written by a test into its own folder.
namespace fake_tools {

// Writes an executable /bin/sh script with the given body (its folder is made when missing).
// Returns false when the file could not be written.
bool writeScript(const QString& path, const QByteArray& body);

// A script body that prints a harmless warning on its error output, as Perl does for a locale it
// does not know, and then goes on with the given body.
QByteArray warningThen(const QByteArray& body);

// The body of an exiftool that prints the warning and then runs the real ExifTool with the same
// arguments.
QByteArray warningThenExiftool();

// The warning line that warningThen() prints.
QString warningLine();

// A stretch of the system clock, in milliseconds since 1970.
struct Stretch {
    qint64 from = 0;
    qint64 to = 0;
};

// Writes an executable exiftool that sleeps for the given seconds and then runs the real ExifTool with
// the same arguments. Each run notes in the file `sleeps` when its sleep began and when it ended.
// Returns false when the script could not be written.
bool writeSleepingExiftool(const QString& path, const QString& sleeps, double seconds);

// The sleeps that ended so far, as noted by writeSleepingExiftool()'s runs, in the order they began.
QList<Stretch> endedSleeps(const QString& sleeps);

// Writes into folder an exiftool that only lists two writable tags, at once: a quick stand-in for the
// listing that the program's opening runs. Returns false when it could not be written.
bool writeQuickTagListing(const QString& folder);

} // namespace fake_tools
