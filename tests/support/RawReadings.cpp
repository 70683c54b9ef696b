/*
 * Runs dcraw and raw-identify on a file and keeps only the lines about its picture, so that two
 * readings can be compared as text. Both tools share pictureLines(), which ends its text with the
 * exit code; dcrawCamera() relies on that ending.
 */
#include "support/RawReadings.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace raw_readings {

namespace {

bool tellsOfThePicture(const QString& line) {
    static const QStringList starts{"Camera:",     "Number of raw images:", "Thumb size:",
                                    "Full size:",  "Image size:",           "Raw inset",
                                    "Raw colors:", "Filter pattern:",       "DNG Version:"};
    return std::any_of(starts.begin(), starts.end(),
                       [&](const QString& start) { return line.startsWith(start); }) ||
           line.startsWith(QStringLiteral("Cannot decode")) || line.contains(QStringLiteral("RAW file"));
}

// The tool's lines that tell of the picture, its errors included, the file's name taken out.
QString pictureLines(const QString& tool, const QStringList& arguments, const QString& path) {
    QProcess process;
    // Errors arrive on the other channel, so both are merged to pass through the same filter.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments + QStringList{path});
    // This is also false when the tool could not be started; the text returned then has no exit
    // code.
    if (!process.waitForFinished(30000))
        return QStringLiteral("%1 did not finish").arg(tool);
    // With the path replaced, the same picture under two names gives equal lines.
    QStringList lines =
        QString::fromUtf8(process.readAll()).replace(path, QStringLiteral("<file>")).split(u'\n');
    lines.removeIf([](const QString& line) { return !tellsOfThePicture(line.trimmed()); });
    return lines.join(u'\n') + QStringLiteral("\nexit code %1").arg(process.exitCode());
}

QString dcrawLines(const QString& path) {
    return pictureLines(QStringLiteral("dcraw"), {QStringLiteral("-i"), QStringLiteral("-v")}, path);
}

} // namespace

Reading read(const QString& path) {
    return {dcrawLines(path), pictureLines(QStringLiteral("raw-identify"), {QStringLiteral("-v")}, path)};
}

QString dcrawCamera(const QString& path) {
    const QString dcraw = dcrawLines(path);
    // Only code 0 matches: "exit code 10" does not end this way.
    if (!dcraw.endsWith(QStringLiteral("exit code 0")))
        return {};
    // The multiline option lets ^ and $ match at each line, since the camera need not be on the
    // first one.
    static const QRegularExpression camera(QStringLiteral("^Camera: (.*)$"),
                                           QRegularExpression::MultilineOption);
    return camera.match(dcraw).captured(1);
}

void PrintTo(const Reading& reading, std::ostream* out) {
    *out << "\ndcraw -i -v:\n"
         << reading.dcraw.toStdString() << "\nraw-identify -v:\n"
         << reading.libraw.toStdString();
}

} // namespace raw_readings
