/*
 * Joins the arguments shared by the run with those of one file into a single ExifTool command
 * line. The test for work and the command itself both ask positionFor, so they agree on whose
 * position counts. exiftoolArguments does not repeat that test: it returns a command even when
 * nothing is assigned.
 */
#include "batch/ExiftoolCommand.h"

#include <QDir>
#include <QFileInfo>

namespace batch {

namespace {

bool assignsText(const RunArguments& run, const FileArguments& file) {
    return !run.ownTagArgs.isEmpty() || !run.metaArgs.isEmpty() || !file.sidecarCaptionArgs.isEmpty() ||
           !file.fileNameArgs.isEmpty();
}

} // namespace

bool isMovieType(const QString& fileType) {
    return fileType.toLower().startsWith(QStringLiteral("video"));
}

const PositionArguments& positionFor(const RunArguments& run, const FileArguments& file) {
    return file.sidecarPosition ? *file.sidecarPosition : run.position;
}

// Of the position only the XMP group is tested, so EXIF arguments or movie coordinates alone give
// false, as do the IPTC groups.
bool hasSomethingToWrite(const RunArguments& run, const FileArguments& file) {
    return assignsText(run, file) || !positionFor(run, file).xmpGpsArgs.isEmpty() ||
           !file.dateArgs.isEmpty() || !file.burstArgs.isEmpty();
}

QStringList exiftoolArguments(const WriteOptions& options, const RunArguments& run, const FileArguments& file,
                              const QString& filePath) {
    QStringList arguments{QStringLiteral("-m"), QStringLiteral("-q"), QStringLiteral("-q"),
                          QStringLiteral("-wm"), QStringLiteral("wcg")};
    if (options.movie)
        arguments << QStringLiteral("-api") << QStringLiteral("largefilesupport=1");
    if (options.overwrite)
        arguments << QStringLiteral("-overwrite_original_in_place");
    if (options.preserve)
        arguments << QStringLiteral("-P");
    arguments << file.iptcCharsetArgs;
    const PositionArguments& position = positionFor(run, file);
    // When a single-value tag is assigned twice, ExifTool keeps the last value, so the side-car's
    // caption must follow the run's metadata.
    arguments << run.ownTagArgs << run.metaArgs << file.sidecarCaptionArgs << position.xmpGpsArgs
              << position.exifGpsArgs;
    // An assignment with nothing after the equals sign deletes the tag in ExifTool, so empty
    // coordinates add no argument.
    if (!position.gpsCoordinates.isEmpty())
        arguments << QStringLiteral("-Keys:GPSCoordinates=") + position.gpsCoordinates;
    arguments << file.fileNameArgs << file.dateArgs << file.burstArgs << file.iptcListArgs;
    arguments << commandPath(filePath);
    return arguments;
}

QString commandPath(const QString& filePath) {
    // A relative path is resolved against the working directory: "-a.jpg" in /work becomes
    // "/work/-a.jpg".
    return QDir::isAbsolutePath(filePath) ? filePath : QFileInfo(filePath).absoluteFilePath();
}

} // namespace batch
