#pragma once

#include "batch/IptcStorage.h"

#include <QStringList>
#include <functional>

namespace batch {

// ExifTool stores IPTC text in the character set that the record's CodedCharacterSet names, and in
// Windows Latin-1 when it names none, so Cyrillic, Greek or CJK text would be stored as "?". Which
// arguments a write needs depends on how the file already stores its IPTC text:
// - assignments in ASCII only, or a file whose CodedCharacterSet says UTF-8: none;
// - a file without IPTC text beyond ASCII, or with UTF-8 text but no CodedCharacterSet (as many
//   programs write it): CodedCharacterSet UTF-8 when text beyond ASCII is written; ExifTool then
//   writes the new text in UTF-8, and the stored text reads right. When text beyond ASCII is only
//   removed ("-="), ExifTool is told to read the IPTC as UTF-8, so that the values compare;
// - a file with Latin-1 text: when text beyond Latin-1 is written, CodedCharacterSet UTF-8 and a copy
//   of the file's IPTC values onto themselves, which converts them. Otherwise none: ExifTool writes
//   the new text in Latin-1 too.
//
// The copy fills each IPTC list tag (keywords, by-line...) with the file's values before the
// assignments that follow it, and an assignment after the copy adds to the list instead of replacing
// it. So a list tag that an assignment replaces ("=") is left out of the copy. A list tag whose values
// are removed ("-=") is copied without them, and those assignments are dropped (after the copy they
// would remove the whole list). Values added ("+=") to a copied list become plain assignments, which
// add to it ("+=" would add the unconverted values a second time). The assignment lists are changed
// accordingly.
//
// storage is asked only when the assignments hold text beyond ASCII. Returns the arguments that go
// before every tag assignment of the write command.
QStringList iptcCharsetArguments(QList<QStringList*> assignmentGroups,
                                 const std::function<IptcStorage()>& storage);

} // namespace batch
