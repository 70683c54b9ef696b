#pragma once

#include <QUrl>

namespace webengine {

// Whether target lies at home's origin: the same scheme, host and port; for a page from disk, the
// same file.
bool isSameOrigin(const QUrl& home, const QUrl& target);

} // namespace webengine
