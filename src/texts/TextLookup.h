#pragma once

#include <QString>

namespace texts {

// Looks up the user text stored under key in the given language (empty: the user's language),
// falling back to the English default when there is no translation.
QString lookup(const char* key, const char* englishDefault, const QString& language);

} // namespace texts
