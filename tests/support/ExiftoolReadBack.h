#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <ostream>

// Reads a file's tags back with the real ExifTool, for tests of what got written.
namespace exiftool_readback {

// ExifTool's JSON of one file with group names ("IPTC:Keywords", "XMP-dc:Subject"), all duplicate
// tags kept. extraArguments narrow or change the output ("-XMP:all", "-n"). Empty on failure.
QJsonObject readTags(const QString& path, const QStringList& extraArguments = {});

} // namespace exiftool_readback

// Lets GoogleTest show a read-back value as JSON text in a failure message.
void PrintTo(const QJsonValue& value, std::ostream* out);
