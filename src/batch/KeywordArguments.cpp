#include "batch/KeywordArguments.h"

#include "batch/ArgumentText.h"
#include "batch/KeywordUtils.h"

namespace batch {

KeywordNormaliser keywordListNormaliser() {
    return &keywords::convert;
}

QStringList keywordArguments(const QString& fieldText, bool append, bool removeAll,
                             const KeywordNormaliser& normalise) {
    if (!isGiven(fieldText)) {
        if (removeAll)
            return {u'-' + kKeywordsTag + u'=', u'-' + kSubjectTag + u'='};
        return {};
    }
    QStringList items;
    for (const QString& piece : normalise(fieldText.trimmed()).split(u','))
        if (!piece.trimmed().isEmpty())
            items << piece.trimmed();

    QStringList arguments;
    for (const QString& tagName : {kKeywordsTag, kSubjectTag})
        for (const QString& item : items) {
            const QString tag = u'-' + tagName;
            // ExifTool's way to add an item only where it is missing: the item is deleted and added
            // back in the same command, and lands where the first deleted item stood.
            if (append)
                arguments << tag + QStringLiteral("-=") + item << tag + QStringLiteral("+=") + item;
            else
                arguments << tag + QStringLiteral("=") + item;
        }
    return arguments;
}

} // namespace batch
