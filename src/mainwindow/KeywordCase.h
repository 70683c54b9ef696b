#pragma once

#include <QString>

// The keyword field's case buttons.
namespace keywordcase {

// Each word begins with a capital letter and goes on in small letters ("new york" gives "New York").
// A word begins at a letter or digit that follows anything else but an apostrophe.
QString titleCase(const QString& text);

// Every letter small.
QString lowerCase(const QString& text);

} // namespace keywordcase
