#pragma once

#include "batch/IptcStorage.h"

#include <QStringList>
#include <functional>

namespace batch {

// The arguments that keep a file's IPTC text readable, around the write command's tag assignments.
struct IptcCharsetArguments {
    QStringList beforeAssignments;
    QStringList afterAssignments;
};

// ExifTool stores IPTC text in the character set that the record's CodedCharacterSet names, and in
// Windows Latin-1 when it names none, so Cyrillic, Greek or CJK text would be stored as "?". Only the
// assignments to IPTC tags count: a write that assigns none leaves the file's IPTC as it is. Which
// arguments a write needs depends on how the file already stores its IPTC text:
// - IPTC assignments in ASCII only, or a file whose CodedCharacterSet says UTF-8: none;
// - a file without IPTC text beyond ASCII, or with UTF-8 text but no CodedCharacterSet (as many
//   programs write it): CodedCharacterSet UTF-8 when text beyond ASCII is written; ExifTool then
//   writes the new text in UTF-8, and the stored text reads right. When text beyond ASCII is only
//   removed ("-="), ExifTool is told to read the IPTC as UTF-8, so that the values compare;
// - a file with Latin-1 text and no CodedCharacterSet: when text beyond Windows Latin-1 is written,
//   CodedCharacterSet UTF-8 and a copy of the file's IPTC values onto themselves, which converts
//   them. Otherwise none: ExifTool writes the new text in Windows Latin-1 too;
// - a file whose CodedCharacterSet names another character set: ExifTool writes new text there as
//   without a marker (or, for a coding it does not handle, as the UTF-8 it is given), so the file is
//   converted as above for any text that would not read right under its marker: beyond the letters
//   and signs of ISO 8859-1 when the marker says ISO 8859-1, beyond ASCII otherwise.
//
// The copy leaves out the IPTC list tags (keywords, by-line...) that the assignments write, and the
// single-value tags that they add to or remove from: ExifTool then keeps the stored values as they
// are, in Latin-1. Instead, after all assignments, each such list, and each such single value beyond
// ASCII, is written anew with the values that ExifTool would leave in it (ListAssignments.h,
// SingleValueAssignments.h), the stored ones as ExifTool reads them.
//
// assignments: the write command's tag assignments in their order. stored is asked only when the
// IPTC assignments hold text beyond ASCII.
IptcCharsetArguments iptcCharsetArguments(const QStringList& assignments,
                                          const std::function<StoredIptc()>& stored);

} // namespace batch
