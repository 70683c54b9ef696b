#include "batch/IptcCharset.h"

namespace batch {

namespace {

enum class KeywordUse { None, Add, Other };

struct Assignment {
    QString tag;
    QString op;
};

// "-Keywords+=a" gives the tag "Keywords" and the operator "+=".
Assignment splitAssignment(const QString& argument) {
    const qsizetype equals = argument.indexOf(u'=');
    if (!argument.startsWith(u'-') || equals < 1)
        return {};
    const bool compound = argument[equals - 1] == u'+' || argument[equals - 1] == u'-';
    const qsizetype tagEnd = compound ? equals - 1 : equals;
    return {argument.mid(1, tagEnd - 1), argument.mid(tagEnd, equals + 1 - tagEnd)};
}

bool isKeywordTag(const QString& tag) {
    return tag.compare(QStringLiteral("keywords"), Qt::CaseInsensitive) == 0 ||
           tag.compare(QStringLiteral("IPTC:keywords"), Qt::CaseInsensitive) == 0;
}

KeywordUse keywordUse(const QList<QStringList*>& groups) {
    KeywordUse use = KeywordUse::None;
    for (const QStringList* group : groups)
        for (const QString& argument : *group) {
            const Assignment assignment = splitAssignment(argument);
            if (!isKeywordTag(assignment.tag))
                continue;
            if (assignment.op != QStringLiteral("+="))
                return KeywordUse::Other;
            use = KeywordUse::Add;
        }
    return use;
}

void addToTheCopiedKeywords(const QList<QStringList*>& groups) {
    for (QStringList* group : groups)
        for (QString& argument : *group) {
            const Assignment assignment = splitAssignment(argument);
            if (isKeywordTag(assignment.tag))
                argument.remove(1 + assignment.tag.size(), 1); // "+=" becomes "="
        }
}

} // namespace

QStringList iptcUtf8Arguments(QList<QStringList*> assignmentGroups) {
    QStringList arguments{QStringLiteral("-tagsfromfile"), QStringLiteral("@"), QStringLiteral("-IPTC:all")};
    switch (keywordUse(assignmentGroups)) {
    case KeywordUse::Add:
        addToTheCopiedKeywords(assignmentGroups);
        break;
    case KeywordUse::Other:
        arguments << QStringLiteral("--IPTC:Keywords");
        break;
    case KeywordUse::None:
        break;
    }
    arguments << QStringLiteral("-IPTC:CodedCharacterSet=UTF8");
    return arguments;
}

} // namespace batch
