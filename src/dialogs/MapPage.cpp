/*
 * Works out the address that the map opens at, in two independent halves. The query comes from a
 * coordinate pair, tried in the order window, stored defaults, built-in text. The page comes from
 * a web site or from a folder on disk, and pageAddress joins the two. The folder override is one
 * static value shared by the whole process, and while it is empty the folder is searched for
 * beside the program.
 */
#include "dialogs/MapPage.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace mappage {

namespace {

platform::OverridableValue<QString>& mapFolderOverride() {
    static platform::OverridableValue<QString> folder{QString()};
    return folder;
}

bool isFilled(const QStringList& list, int index) {
    return index < list.size() && !list.at(index).isEmpty();
}

QUrl siteAddress(const QString& siteBase) {
    QUrl site(siteBase);
    const bool loopbackHttp =
        site.scheme() == QLatin1String("http") && site.host() == QLatin1String("127.0.0.1");
    // The scheme alone changes here: a port or path given in the base is kept.
    if (!loopbackHttp)
        site.setScheme(QStringLiteral("https"));
    // Trailing slashes go because kPagePath begins with one: a base path of "/a/" becomes "/a" and
    // then "/a/downloads/...", without a double slash.
    QString path = site.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    site.setPath(path + QLatin1String(kPagePath));
    return site;
}

} // namespace

// Encoding keeps typed text inside its own parameter: an "&" becomes "%26" and cannot begin
// another one.
QString queryFor(const QString& latitude, const QString& longitude) {
    return QStringLiteral("lat=") + QString::fromLatin1(QUrl::toPercentEncoding(latitude)) +
           QStringLiteral("&lon=") + QString::fromLatin1(QUrl::toPercentEncoding(longitude));
}

QString startQuery(const QString& windowLatitude, const QString& windowLongitude,
                   const QStringList& setCoords) {
    // A pair is taken whole or not at all, so a latitude from the window is not combined with a
    // stored longitude.
    if (!windowLatitude.isEmpty() && !windowLongitude.isEmpty())
        return queryFor(windowLatitude, windowLongitude);
    if (isFilled(setCoords, 0) && isFilled(setCoords, 1))
        return queryFor(setCoords.at(0), setCoords.at(1));
    return QString::fromLatin1(kBuiltInQuery);
}

QUrl pageAddress(const QString& siteBase, const QString& mapFolder, const QString& query) {
    QUrl address = siteBase.isEmpty() ? QUrl::fromLocalFile(mapFolder + QLatin1String(kPagePath))
                                      : siteAddress(siteBase);
    address.setQuery(query);
    return address;
}

QString mapFolder() {
    if (!mapFolderOverride().value().isEmpty())
        return mapFolderOverride().value();
    return mapFolderBeside(QCoreApplication::applicationDirPath());
}

QString mapFolderBeside(const QString& programFolder) {
    const QStringList candidates = {programFolder + QStringLiteral("/map"),
                                    programFolder + QStringLiteral("/../share/kestrola/map")};
    // The page itself is tested, not the folder, so an empty "map" folder does not hide the
    // installed one. A hit comes back with links and ".." resolved, the fallback as it was put
    // together.
    for (const QString& folder : candidates)
        if (QFileInfo::exists(folder + QLatin1String(kPagePath)))
            return QFileInfo(folder).canonicalFilePath();
    return candidates.first();
}

platform::ScopedOverride<QString> overrideMapFolderForTesting(const QString& folder) {
    return {mapFolderOverride(), folder};
}

} // namespace mappage
