#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace batch {

// The list tags that keyword arguments assign, as the arguments name them: IPTC's keywords and XMP's
// subject.
inline const QString kKeywordsTag = QStringLiteral("keywords");
inline const QString kSubjectTag = QStringLiteral("subject");

// Turns the keyword field's text into the sorted keyword list form ("a, b").
using KeywordNormaliser = std::function<QString(const QString&)>;

// The program's one keyword list form (keywords::convert).
KeywordNormaliser keywordListNormaliser();

// Keyword and subject assignments: every keyword to "keywords" first, then every keyword to
// "subject", replacing the file's list ("=") or, with append, adding only the keywords the list
// lacks ("-=" and then "+=" of each): ExifTool puts the keywords back, and the new ones with them,
// where the first of them that the list held stood (once, also where the list held it twice), and
// at the list's end when it held none, so a repeated run changes nothing. (A file that holds a keyword
// in another letter case gets its own spelling in these arguments: AppendedKeywords.h.) An empty field with
// removeAll clears both tags. A field that normalises to no keyword gives nothing.
QStringList keywordArguments(const QString& fieldText, bool append, bool removeAll,
                             const KeywordNormaliser& normalise);

} // namespace batch
