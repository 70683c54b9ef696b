/*
 * Compares addresses part by part, filling in a missing port: https without one equals https with
 * 443.
 */
#include "webengine/SameOrigin.h"

namespace webengine {

namespace {
int effectivePort(const QUrl& url) {
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
}
} // namespace

bool isSameOrigin(const QUrl& home, const QUrl& target) {
    if (!home.isValid() || home.scheme() != target.scheme())
        return false;
    // Query and fragment are left out, so jumps within the page pass.
    if (home.isLocalFile())
        return home.path() == target.path();
    return home.host() == target.host() && effectivePort(home) == effectivePort(target);
}

} // namespace webengine
