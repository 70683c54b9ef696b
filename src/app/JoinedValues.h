#pragma once

#include <QString>
#include <QStringList>

// A list of values on one line of the preferences file, joined by the three characters "{|}". A value
// that holds "{|}" itself keeps it as "{", the preset field separator (code 1), "|}": no value brings
// that character into the file, so a line written before holds no such piece and splits as it always did.
namespace joinedvalues {

// The values on one line; each loses any field separator it held.
QString join(const QStringList& values);

// The values of a line as join() wrote them, or as a line written before: split at every "{|}". A
// field separator that an edited line holds elsewhere is dropped, as join() drops it.
QStringList split(const QString& line);

} // namespace joinedvalues
