#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace batch {

// Turns the keyword field's text into the sorted keyword list form ("a, b").
using KeywordNormaliser = std::function<QString(const QString&)>;

// The program's one keyword list form (keywords::convert).
KeywordNormaliser keywordListNormaliser();

// Keyword and subject assignments: every keyword to "keywords" first, then every keyword to
// "subject", replacing the file's list or, with append, adding to it. An empty field with
// removeAll clears both tags. A field that normalises to no keyword gives nothing.
QStringList keywordArguments(const QString& fieldText, bool append, bool removeAll,
                             const KeywordNormaliser& normalise);

} // namespace batch
