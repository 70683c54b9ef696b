#pragma once

#include "platform/TestingOverride.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

// Sends one request and waits for its answer, never longer than the deadline. Returns the body, or
// nothing when the request failed or no answer came in time.
std::optional<QString> sendSync(const QByteArray& method, const QString& url, int deadlineMs);

// The maker's web site (a build setting); empty means that nothing is ever sent there.
QString siteBase();
ScopedOverride<QString> overrideSiteBaseForTesting(const QString& base);

// Opens an address in the default browser.
void showUrl(const QString& url);
// Tests put their own opener here while the override lives.
using UrlOpener = std::function<void(const QString&)>;
ScopedOverride<UrlOpener> overrideUrlOpenerForTesting(UrlOpener opener);

} // namespace platform
