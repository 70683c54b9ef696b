#pragma once

#include <QString>
#include <QStringList>

// What kind of file a preview shows: a movie gets its thumbnail from ffmpeg, anything else from the
// raw tools or the picture decoder.
namespace previewkind {

// The MIME type from a tag dump: the first line that begins with "mimetype:" (letter case ignored,
// the line as it stands), its text between the first and the second colon, trimmed. Empty when no
// line begins so.
QString mimeTypeFromDump(const QStringList& dumpLines);

// A movie when the file type, or else the MIME type, begins with "video" (letter case ignored).
bool isMovie(const QString& fileType, const QString& mimeType);

// The type that `file --mime-type` printed: the text after the output's last colon, trimmed and
// lower-cased. Empty output gives the empty type.
QString typeFromFileCommand(const QString& output);

} // namespace previewkind
