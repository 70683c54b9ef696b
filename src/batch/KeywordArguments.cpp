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
            return {QStringLiteral("-keywords="), QStringLiteral("-subject=")};
        return {};
    }
    QStringList items;
    for (const QString& piece : normalise(fieldText.trimmed()).split(u','))
        if (!piece.trimmed().isEmpty())
            items << piece.trimmed();

    const QString op = append ? QStringLiteral("+=") : QStringLiteral("=");
    QStringList arguments;
    for (const QString& tag : {QStringLiteral("-keywords"), QStringLiteral("-subject")})
        for (const QString& item : items)
            arguments << tag + op + item;
    return arguments;
}

} // namespace batch
