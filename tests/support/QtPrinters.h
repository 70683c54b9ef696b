#pragma once

#include <QString>
#include <ostream>

// Lets GoogleTest show texts (and lists of them) readably in failure messages. The build puts this
// header in front of every test file, so all of them print texts alike.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
