#pragma once

#include <QStringList>

namespace batch {

// ExifTool stores IPTC text in the character set that the record's CodedCharacterSet names, and in
// Windows Latin-1 when it names none, so Cyrillic, Greek or CJK text would be stored as "?". A write
// that assigns text therefore declares UTF-8 and, in the same command, copies the file's IPTC values
// onto themselves: text that another program stored in Latin-1 is converted along and reads back
// unchanged.
//
// The copy fills each IPTC list tag (keywords, by-line...) with the file's values before the
// assignments that follow it, and an assignment after the copy adds to the list instead of replacing
// it. So when any assignment of a list tag replaces it or removes some values ("=", "-="), that tag
// is left out of the copy; when its values are only added ("+="), those assignments become plain
// ones, which add to the copied list ("+=" would add the unconverted values a second time). The
// assignment lists are changed accordingly.
//
// Returns the arguments that go before every tag assignment of a write command.
QStringList iptcUtf8Arguments(QList<QStringList*> assignmentGroups);

} // namespace batch
