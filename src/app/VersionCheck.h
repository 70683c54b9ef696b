#pragma once

#include "platform/Http.h"

#include <QString>
#include <functional>
#include <optional>

class App;

// The check at start whether the maker's web site publishes a newer version.
namespace versioncheck {

inline constexpr char kMessagePath[] = "/products/kestrola/files/kst-message.js";
inline constexpr char kVersionPath[] = "/products/kestrola/files/kst-version.js";
inline constexpr char kProductPage[] = "/products/kestrola/";

// The text between the first start marker (found without regard to letter case) and the first end
// marker after it; nothing when either marker is missing.
std::optional<QString> textBetween(const QString& answer, const QString& start, const QString& end);

// A short version such as "10.9" times ten, fraction cut off: 109.
qint64 versionTimesTen(const QString& shortVersion);

// The notice to show for the two answers, or nothing when no newer version is published (or the
// version answer does not hold a number between its markers).
std::optional<QString> noticeFor(const QString& messageAnswer, const QString& versionAnswer,
                                 qint64 appVersion, const QString& noticeTemplate);

// Sets app.appVersion, asks the web site (nothing is sent when its address is empty) and, for a
// newer version, shows the notice; OK opens the product page.
void run(App& app);

// Test seams: the deadline of each request (5000 ms) and the opener of the product page.
platform::ScopedOverride<int> overrideDeadlineForTesting(int milliseconds);
platform::ScopedOverride<platform::UrlOpener> overridePageOpenerForTesting(platform::UrlOpener opener);

} // namespace versioncheck
