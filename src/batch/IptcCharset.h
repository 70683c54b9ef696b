#pragma once

#include <QStringList>

namespace batch {

// ExifTool stores IPTC text in the character set that the record's CodedCharacterSet names, and in
// Windows Latin-1 when it names none, so Cyrillic, Greek or CJK text would be stored as "?". A write
// that assigns text therefore declares UTF-8 and, in the same command, copies the file's IPTC values
// onto themselves: text that another program stored in Latin-1 is converted along and reads back
// unchanged.
//
// The copy fills the IPTC keyword list with the file's keywords before the assignments that follow
// it. So when any assignment replaces the keywords or removes some ("=", "-="), the keywords are left
// out of the copy; when keywords are only added ("+="), those assignments become plain ones, which
// add to the copied list ("+=" would add the unconverted keywords a second time). The assignment
// lists are changed accordingly.
//
// Returns the arguments that go before every tag assignment of a write command.
QStringList iptcUtf8Arguments(QList<QStringList*> assignmentGroups);

} // namespace batch
