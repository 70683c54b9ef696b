#pragma once

#include <QString>

// A named kind of file, known by its extensions. The macOS codes, MIME type, imported flag, conformance
// and uniform type identifier are kept as data only; nothing on Linux reads them.
struct FileType {
    QString Name;
    QString Extensions; // without dots, joined by ";"
    QString MacType;
    QString MacCreator;
    QString MIMEType;
    bool Imported = false;
    QString ConformsTo;
    QString UTI; // empty: not set
};
