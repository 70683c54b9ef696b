#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

// The real ExifTool on a test's files: tags written in before a run, and read back after it.
namespace exiftool_readback {

// Writes tags into the file in place with the real ExifTool ("-Artist=Ann"...), as a file holds
// them before a test's run. A failure carries ExifTool's output.
::testing::AssertionResult writeTags(const QString& path, const QStringList& assignments);

// ExifTool's JSON of one file with group names ("IPTC:Keywords", "XMP-dc:Subject"), all duplicate
// tags kept. extraArguments narrow or change the output ("-XMP:all", "-n"). Empty on failure.
QJsonObject readTags(const QString& path, const QStringList& extraArguments = {});

// readTags for many files in a few ExifTool runs at once, by each file's path as given.
QHash<QString, QJsonObject> readTagsOfFiles(const QStringList& paths, const QStringList& extraArguments = {});

// A read-back list tag's values: one for a single value, none when the tag is missing.
QStringList listOf(const QJsonValue& tag);

// Runs many whole ExifTool commands (the program not included) in a few ExifTool runs at once, each
// run taking its commands one after the other as if each ran alone. A failure carries ExifTool's
// output.
::testing::AssertionResult runCommands(const QList<QStringList>& commands);

} // namespace exiftool_readback

// Lets GoogleTest show a read-back value as JSON text in a failure message.
void PrintTo(const QJsonValue& value, std::ostream* out);
