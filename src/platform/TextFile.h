#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Splits text into lines; CR LF, LF and a lone CR each end a line. A final line end adds no empty line.
QStringList splitLines(const QString& text);

// The text on one line: each line break (CR LF, a lone CR or LF, and the Unicode next-line, line and
// paragraph separators) becomes one blank.
QString lineBreaksAsBlanks(const QString& text);

// Reads a UTF-8 text file into lines. Returns false (and no lines) when the file cannot be opened.
bool readLines(const QString& path, QStringList& lines, QString* error = nullptr);

// Writes the lines, each ended by LF, as UTF-8. The file is replaced only when the whole text was
// written, so a failed write never leaves a cut or empty file behind.
bool writeLinesAtomically(const QString& path, const QStringList& lines, QString* error = nullptr);

} // namespace platform
