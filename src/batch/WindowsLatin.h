#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// Windows Latin-1 (code page 1252), the character set in which ExifTool reads and writes IPTC text
// that no CodedCharacterSet marks as UTF-8.
namespace batch {

// Whether Windows Latin-1 holds the character.
bool isWindowsLatin(QChar c);

// Whether the character is ASCII or one of the letters and signs of ISO 8859-1 (U+00A0 to U+00FF):
// those whose Windows Latin-1 byte means the same in ISO 8859-1.
bool isIsoLatin(QChar c);

// The text that ExifTool reads from Windows Latin-1 bytes. Its five unassigned bytes stand for the
// control characters of the same number, as in ExifTool.
QString fromWindowsLatin(const QByteArray& bytes);

} // namespace batch
