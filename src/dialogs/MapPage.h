#pragma once

#include "platform/TestingOverride.h"

#include <QString>
#include <QStringList>
#include <QUrl>

// Where the geodata dialog finds its map page. The page comes with the program (the folder "map"
// beside it mirrors the maker's web site); when the build names the web site, it is loaded from there.
namespace mappage {

inline constexpr char kPagePath[] = "/downloads/kestrola/files/kestrolageo_v6.html";
inline constexpr char kBuiltInQuery[] = "lat=52.139614&lon=6.2078";

// "lat=...&lon=..." with both texts percent-encoded as they stand (no trimming, no number check).
QString queryFor(const QString& latitude, const QString& longitude);

// Where the map opens: the main window's pair when both are non-empty, else the default coordinates
// (entries 0 and 1 of setCoords) when both are non-empty, else the built-in position.
QString startQuery(const QString& windowLatitude, const QString& windowLongitude,
                   const QStringList& setCoords);

// The page with the query: on the web site when siteBase is set (always HTTPS, except plain HTTP on
// 127.0.0.1), else the bundled page in mapFolder.
QUrl pageAddress(const QString& siteBase, const QString& mapFolder, const QString& query);

// The folder of the bundled page: "map" beside the program, else share/kestrola/map of its
// installation (the first that holds the page; the first when none does).
QString mapFolder();
// The same for a program in programFolder.
QString mapFolderBeside(const QString& programFolder);
platform::ScopedOverride<QString> overrideMapFolderForTesting(const QString& folder);

} // namespace mappage
