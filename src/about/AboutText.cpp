/*
 * Builds the texts of the about window by joining single lines, with no access to the application
 * or the clock: version, paths and year all come in as arguments. line adds the carriage return,
 * so a piece without it, such as the maker line, leaves its line open. aboutText puts the tool
 * paths before the release history and the closing lines after it, and redRunLength then searches
 * the joined text from its start.
 */
#include "about/AboutText.h"

#include "about/ReleaseHistory.h"

namespace about {

namespace {

const QString kInstall = QStringLiteral("install");

QString notice(int year) {
    return QStringLiteral("Copyright \u00a9 2007-%1").arg(year);
}

QString makerLine() {
    return QStringLiteral("Idske Varnholt, Orvanti");
}

QString line(const QString& text) {
    return text + u'\r';
}

QString toolLines(const ToolPaths& paths) {
    // Any path with "simple" in it, in whatever letter case, counts: a converter named
    // simple_dcraw gets " (via libraw)" after its path.
    const bool viaLibraw = paths.dcraw.contains(QStringLiteral("simple"), Qt::CaseInsensitive);
    return line(QStringLiteral("exiftool : ") + paths.exiftool) +
           line(QStringLiteral("dcraw : ") + paths.dcraw +
                (viaLibraw ? QStringLiteral(" (via libraw)") : QString())) +
           line(QStringLiteral("ffmpeg : ") + paths.ffmpeg);
}

QString closingLines(int year) {
    // The dashes start on a line of their own only because the release history ends with a line
    // break.
    return line(QString(27, u'-')) + line(notice(year) + QStringLiteral(" ") + makerLine()) +
           line(QString()) +
           line(QStringLiteral(
               "This program is distributed in the hope that it will be useful, but WITHOUT ANY "
               "WARRANTY. Use at your own risk.")) +
           line(QString()) + line(QStringLiteral("Contact: kestrola@orvanti.example")) + line(QString());
}

} // namespace

QString header(const QString& shortVersion, int year) {
    // The maker line gets no carriage return, so the header does not end in an empty line.
    return line(QStringLiteral("Kestrola v") + shortVersion) + line(QString()) + line(notice(year)) +
           makerLine();
}

QString aboutText(const QString& osVersion, const ToolPaths& paths, int year) {
    return line(QStringLiteral("Linux version : ") + osVersion) + line(QString()) + toolLines(paths) +
           line(QString()) + line(QString()) + releaseHistory() + closingLines(year);
}

qsizetype redRunLength(const QString& text) {
    // Found at position 10, the word gives 17. When it is missing indexOf gives -1, and -1 + 7
    // makes the six characters, even if the text is shorter than that; the caller has to cap the
    // length.
    return text.indexOf(kInstall, 0, Qt::CaseInsensitive) + kInstall.size();
}

} // namespace about
