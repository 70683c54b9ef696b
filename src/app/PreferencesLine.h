#pragma once

#include <QString>

// One value line of the preferences file. The reader takes a line that is blank or begins with "["
// for no value (a header or a gap between sections), and a line break would split a value in two.
// Every value line is written and read through these two functions, so that any value reads back
// as it was written.
namespace preferencesline {

// The value on one line: each line break and every control character other than the tab and the
// preset field separator becomes a blank, and a line that would not read as a value gets the invisible word
// joiner (U+2060) before it. So does a line that already begins with joiners before such a line, so that
// reading takes exactly one off again.
QString stored(const QString& value);

// The value of a line as stored(), or as a file written before: a line without the leading joiner
// is its own value, and an older preset entry kept its "[" behind the same joiner. A control character
// that an older or edited file holds becomes a blank as stored() makes it.
QString read(const QString& line);

} // namespace preferencesline
