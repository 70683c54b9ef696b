#include "batch/IptcCharset.h"

#include "batch/ArgumentText.h"

#include <algorithm>

namespace batch {

namespace {

// The IPTC tags that hold a list of values. A list tag that is copied and then assigned keeps the
// copied values and gets the assigned ones added.
const QStringList kIptcListTags{
    QStringLiteral("By-line"),
    QStringLiteral("By-lineTitle"),
    QStringLiteral("CatalogSets"),
    QStringLiteral("Contact"),
    QStringLiteral("ContentLocationCode"),
    QStringLiteral("ContentLocationName"),
    QStringLiteral("Destination"),
    QStringLiteral("Keywords"),
    QStringLiteral("ObjectAttributeReference"),
    QStringLiteral("ProductID"),
    QStringLiteral("ReferenceDate"),
    QStringLiteral("ReferenceNumber"),
    QStringLiteral("ReferenceService"),
    QStringLiteral("SubFile"),
    QStringLiteral("SubjectReference"),
    QStringLiteral("SupplementalCategories"),
    QStringLiteral("Writer-Editor"),
};

// The IPTC list tag that an assignment's tag names ("keywords", "IPTC:By-line"); empty for others.
QString iptcListTag(const QString& tag) {
    static const QString iptcGroup = QStringLiteral("IPTC:");
    const QString name = tag.startsWith(iptcGroup, Qt::CaseInsensitive) ? tag.mid(iptcGroup.size()) : tag;
    for (const QString& listTag : kIptcListTags)
        if (name.compare(listTag, Qt::CaseInsensitive) == 0)
            return listTag;
    return {};
}

// The list tags assigned in the groups, in the order of their first assignment, each with whether
// every assignment of it only adds ("+=").
QList<std::pair<QString, bool>> assignedListTags(const QList<QStringList*>& groups) {
    QList<std::pair<QString, bool>> tags;
    for (const QStringList* group : groups)
        for (const QString& argument : *group) {
            const Assignment assignment = splitAssignment(argument);
            const QString tag = iptcListTag(assignment.tag);
            if (tag.isEmpty())
                continue;
            const bool adds = assignment.op == QStringLiteral("+=");
            auto known = std::find_if(tags.begin(), tags.end(),
                                      [&tag](const auto& seen) { return seen.first == tag; });
            if (known == tags.end())
                tags.append({tag, adds});
            else
                known->second = known->second && adds;
        }
    return tags;
}

// "+=" becomes "=" for the tag: a plain assignment after the copy adds to the copied list.
void addToTheCopiedList(const QList<QStringList*>& groups, const QString& listTag) {
    for (QStringList* group : groups)
        for (QString& argument : *group) {
            const Assignment assignment = splitAssignment(argument);
            if (iptcListTag(assignment.tag) == listTag)
                argument.remove(1 + assignment.tag.size(), 1);
        }
}

} // namespace

QStringList iptcUtf8Arguments(QList<QStringList*> assignmentGroups) {
    QStringList arguments{QStringLiteral("-tagsfromfile"), QStringLiteral("@"), QStringLiteral("-IPTC:all")};
    for (const auto& [tag, onlyAdds] : assignedListTags(assignmentGroups)) {
        if (onlyAdds)
            addToTheCopiedList(assignmentGroups, tag);
        else
            arguments << QStringLiteral("--IPTC:") + tag; // replaced or thinned out: not copied
    }
    arguments << QStringLiteral("-IPTC:CodedCharacterSet=UTF8");
    return arguments;
}

} // namespace batch
