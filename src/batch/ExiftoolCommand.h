#pragma once

#include "batch/MovieHeaderDates.h"
#include "batch/RunArguments.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace batch {

// The argument groups that belong to one file.
struct FileArguments {
    QStringList sidecarCaptionArgs; // follow metaArgs
    QStringList fileNameArgs;
    QStringList dateArgs;
    QStringList burstArgs;
    // The side-car's position groups, which stand in place of the run's; kept in removal mode.
    std::optional<PositionArguments> sidecarPosition = std::nullopt;
    // Go before and after the tag assignments (see IptcCharset.h).
    QStringList iptcCharsetArgs = {};
    QStringList iptcListArgs = {};
    // The moment that dateArgs set the file's dates to; none when they set none.
    std::optional<QDateTime> dateMoment = std::nullopt;
    // A movie date that dateArgs leave out of the movie's header, which cannot hold it.
    std::optional<MovieHeaderKept> movieHeaderKept = std::nullopt;
};

// The position groups on a file's command: its side-car's when it has them, else the run's.
const PositionArguments& positionFor(const RunArguments& run, const FileArguments& file);

// The options that each file's write command tests anew.
struct WriteOptions {
    bool movie = false;     // "-api largefilesupport=1"
    bool overwrite = false; // keep no copy of the original
    bool preserve = false;  // keep the file's modification date
};

// A file type name ("video/mp4", "jpg") is a movie type when it begins with "video".
bool isMovieType(const QString& fileType);

// Whether a file's write command would assign anything.
bool hasSomethingToWrite(const RunArguments& run, const FileArguments& file);

// The file's path as ExifTool gets it: absolute, so it never begins with "-" and cannot read as an
// option.
QString commandPath(const QString& filePath);

// ExifTool's arguments for one file, the program itself not included: the fixed options, the
// movie, overwrite and preserve options, the IPTC character-set arguments,
// own tags, metadata, side-car caption, XMP and EXIF positions and the movie coordinates (the
// side-car's in place of the run's), file-name, date and burst arguments, the IPTC lists written
// anew, and the file's absolute path last. Each value stays one argument, whatever characters it
// holds.
QStringList exiftoolArguments(const WriteOptions& options, const RunArguments& run, const FileArguments& file,
                              const QString& filePath);

} // namespace batch
