/*
 * Chooses arguments for the two kinds of raw converter and interprets what they print. The mode
 * found from the converter's name steers the identifying and extracting command lines. Reports are
 * then searched for fixed words, with the file's own path removed where those words could mislead.
 * A thumbnail path from a report is accepted only when it equals one of the names built from the
 * file itself.
 */
#include "preview/RawTools.h"

#include "platform/Shell.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace rawtools {

namespace {

// The order here is the order of the candidates. Each suffix follows the full name, extension
// included: "a.nef" gives "a.nef.thumb.jpg".
const QStringList kSideCarSuffixes{QStringLiteral(".thumb.jpg"), QStringLiteral(".thumb.ppm"),
                                   QStringLiteral(".thumb.tif"), QStringLiteral(".thumb.tiff"),
                                   QStringLiteral(".thumb.png")};

const QString kWritingThumbnail = QStringLiteral("Writing thumbnail file");

// A report without the file's own path, whose name or folder may hold any of the words looked for.
QString withoutFile(QString report, const QString& file) {
    if (!file.isEmpty())
        report.remove(file);
    return report;
}

bool reportsFailure(const QString& extractionReport, const QString& file) {
    const QString report = withoutFile(extractionReport, file);
    if (report.contains(QStringLiteral("no such"), Qt::CaseInsensitive) ||
        report.contains(QStringLiteral("could not"), Qt::CaseInsensitive))
        return true;
    // The multiline option lets ^ match at the start of every line, so "Cannot write" on a later
    // line counts, while "cannot" in the middle of a line does not.
    static const QRegularExpression cannot(QStringLiteral("^\\s*cannot\\b"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::MultilineOption);
    return cannot.match(report).hasMatch();
}

} // namespace

Mode modeFor(const QString& storedToolPath) {
    const QString name = QFileInfo(platform::Shell::programFromStoredPath(storedToolPath)).fileName();
    return name.startsWith(QStringLiteral("dcraw"), Qt::CaseInsensitive) ? Mode::Dcraw : Mode::LibRaw;
}

QString identifyProgram(const QString& storedToolPath, Mode mode) {
    const QString converter = platform::Shell::programFromStoredPath(storedToolPath);
    if (mode == Mode::Dcraw)
        return converter;
    // For "/opt/raw/simple_dcraw" this gives "/opt/raw/raw-identify".
    return QFileInfo(converter).path() + QStringLiteral("/raw-identify");
}

QStringList identifyArguments(Mode mode, const QString& file) {
    if (mode == Mode::Dcraw)
        return {QStringLiteral("-i"), QStringLiteral("-v"), file};
    return {QStringLiteral("-v"), file};
}

QStringList extractArguments(Mode mode, const QString& file) {
    if (mode == Mode::Dcraw)
        return {QStringLiteral("-e"), QStringLiteral("-T"), QStringLiteral("-c"), file};
    return {QStringLiteral("-e"), QStringLiteral("-v"), file};
}

QString identificationText(const QString& report, const QString& file) {
    QStringList kept;
    for (const QString& line : withoutFile(report, file).split(u'\n'))
        if (line.contains(QStringLiteral("raw"), Qt::CaseInsensitive) ||
            line.contains(QStringLiteral("thumb"), Qt::CaseInsensitive))
            kept << line;
    return kept.join(u'\n').trimmed().toLower();
}

bool promisesThumbnail(const QString& identificationText) {
    // The search is case-sensitive and expects the lower-cased text that identificationText()
    // returns.
    return identificationText.contains(QStringLiteral("aw colors:")) &&
           identificationText.contains(QStringLiteral("thumb"));
}

bool extractionFailed(int exitCode, const QString& extractionReport, const QString& file) {
    // Either sign is enough, since a tool may end with 0 and still print a failure.
    return exitCode != 0 || reportsFailure(extractionReport, file);
}

// The words may also stand in the file's own name, so each place they stand is tried, the last first.
QString reportedThumbnail(const QString& extractionReport, const QString& file) {
    // The step from 0 to -1 is made by hand, because lastIndexOf() takes a start of -1 as the last
    // character and the search would begin again from the end.
    for (qsizetype at = extractionReport.lastIndexOf(kWritingThumbnail); at >= 0;
         at = at == 0 ? -1 : extractionReport.lastIndexOf(kWritingThumbnail, at - 1)) {
        // The name is everything up to the end of the report. For a file called "Writing thumbnail
        // file.nef" the last match leaves ".nef.thumb.jpg", which is no side-car of it, so the
        // search goes on to an earlier match.
        const QString named = extractionReport.mid(at + kWritingThumbnail.size()).trimmed();
        if (isOwnSideCar(named, file))
            return named;
    }
    return QString();
}

QStringList sideCarCandidates(const QString& file) {
    QStringList candidates;
    for (const QString& suffix : kSideCarSuffixes)
        candidates << file + suffix;
    return candidates;
}

bool isOwnSideCar(const QString& path, const QString& file) {
    // Paths are compared as plain text, so another spelling of the same path is not accepted.
    return path != file && sideCarCandidates(file).contains(path);
}

} // namespace rawtools
