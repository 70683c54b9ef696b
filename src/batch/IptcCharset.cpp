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

// The characters of Windows Latin-1 outside ISO Latin-1.
const QString kWindowsLatinExtras = QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");

const QString kRemove = QStringLiteral("-=");
const QString kAdd = QStringLiteral("+=");
const QString kReplace = QStringLiteral("=");

const QStringList kDeclareUtf8{QStringLiteral("-IPTC:CodedCharacterSet=UTF8")};
const QStringList kReadAsUtf8{QStringLiteral("-charset"), QStringLiteral("iptc=UTF8")};
// Joins list values in an expression of a copy; made longer until no assigned value holds it.
const QString kListSeparator = QStringLiteral("\u241F");

QString separatorNotIn(const QList<QStringList*>& groups) {
    QString separator = kListSeparator;
    const auto holdsIt = [&separator](const QString& argument) { return argument.contains(separator); };
    while (std::any_of(groups.begin(), groups.end(), [&holdsIt](const QStringList* group) {
        return std::any_of(group->begin(), group->end(), holdsIt);
    }))
        separator += kListSeparator;
    return separator;
}

bool isWindowsLatin(QChar c) {
    return isAscii(c) || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF) || kWindowsLatinExtras.contains(c);
}

QString valueOf(const QString& argument) {
    return argument.mid(argument.indexOf(u'=') + 1);
}

// Whether an assignment of the groups with one of the operators has a value with a character that
// is not of the set.
bool anyValueBeyond(const QList<QStringList*>& groups, const QStringList& ops, bool (*inSet)(QChar)) {
    for (const QStringList* group : groups)
        for (const QString& argument : *group) {
            const QString value = valueOf(argument);
            if (ops.contains(splitAssignment(argument).op) && !std::all_of(value.begin(), value.end(), inSet))
                return true;
        }
    return false;
}

// The IPTC list tag that an assignment's tag names ("keywords", "IPTC:By-line"); empty for others.
QString iptcListTag(const QString& tag) {
    static const QString iptcGroup = QStringLiteral("IPTC:");
    const QString name = tag.startsWith(iptcGroup, Qt::CaseInsensitive) ? tag.mid(iptcGroup.size()) : tag;
    for (const QString& listTag : kIptcListTags)
        if (name.compare(listTag, Qt::CaseInsensitive) == 0)
            return listTag;
    return {};
}

// How the assignments of the groups treat one IPTC list tag.
struct ListTagUse {
    QString tag;
    bool replaced = false;
    QStringList removedValues;
};

// The list tags assigned in the groups, in the order of their first assignment.
QList<ListTagUse> assignedListTags(const QList<QStringList*>& groups) {
    QList<ListTagUse> uses;
    for (const QStringList* group : groups)
        for (const QString& argument : *group) {
            const Assignment assignment = splitAssignment(argument);
            const QString tag = iptcListTag(assignment.tag);
            if (tag.isEmpty())
                continue;
            auto use =
                std::find_if(uses.begin(), uses.end(), [&tag](const auto& seen) { return seen.tag == tag; });
            if (use == uses.end())
                use = uses.insert(uses.end(), ListTagUse{tag, false, {}});
            use->replaced = use->replaced || assignment.op == kReplace;
            if (assignment.op == kRemove)
                use->removedValues << valueOf(argument);
        }
    return uses;
}

// After the copy: "+=" becomes "=", which adds to the copied list, and "-=" is dropped, the copy
// having left those values out.
void assignAfterTheCopy(const QList<QStringList*>& groups, const QString& listTag) {
    for (QStringList* group : groups)
        group->removeIf([&listTag](const QString& argument) {
            const Assignment assignment = splitAssignment(argument);
            return assignment.op == kRemove && iptcListTag(assignment.tag) == listTag;
        });
    for (QStringList* group : groups)
        for (QString& argument : *group) {
            const Assignment assignment = splitAssignment(argument);
            if (assignment.op == kAdd && iptcListTag(assignment.tag) == listTag)
                argument.remove(1 + assignment.tag.size(), 1);
        }
}

// Copies the list tag's values but the removed ones. The values are compared as bytes written in
// hexadecimal, so no character of theirs can reach ExifTool's expression as code. The expression
// joins the values kept with the run's separator, which the write splits again.
QString copyWithout(const QString& listTag, const QStringList& removedValues) {
    QStringList comparisons;
    for (const QString& value : removedValues)
        comparisons << QStringLiteral("$_ eq pack(\"H*\",\"") + QString::fromLatin1(value.toUtf8().toHex()) +
                           QStringLiteral("\")");
    return QStringLiteral("-IPTC:") + listTag + QStringLiteral("<${IPTC:") + listTag +
           QStringLiteral("@;$_=undef if ") + comparisons.join(QStringLiteral(" or ")) + u'}';
}

QStringList copyConvertingToUtf8(const QList<QStringList*>& groups) {
    QStringList arguments{QStringLiteral("-tagsfromfile"), QStringLiteral("@"), QStringLiteral("-IPTC:all")};
    bool joinsValues = false;
    for (const ListTagUse& use : assignedListTags(groups)) {
        if (!use.replaced)
            assignAfterTheCopy(groups, use.tag);
        if (use.replaced || !use.removedValues.isEmpty())
            arguments << QStringLiteral("--IPTC:") + use.tag;
        if (!use.replaced && !use.removedValues.isEmpty()) {
            arguments << copyWithout(use.tag, use.removedValues);
            joinsValues = true;
        }
    }
    if (joinsValues)
        arguments = QStringList{QStringLiteral("-sep"), separatorNotIn(groups)} + arguments;
    return arguments + kDeclareUtf8;
}

} // namespace

QStringList iptcCharsetArguments(QList<QStringList*> assignmentGroups,
                                 const std::function<IptcStorage()>& storage) {
    const QStringList writing{kReplace, kAdd};
    const bool writesBeyondAscii = anyValueBeyond(assignmentGroups, writing, isAscii);
    if (!writesBeyondAscii && !anyValueBeyond(assignmentGroups, {kRemove}, isAscii))
        return {};
    switch (storage()) {
    case IptcStorage::MarkedUtf8:
        return {};
    case IptcStorage::Plain:
        return writesBeyondAscii ? kDeclareUtf8 : QStringList();
    case IptcStorage::UnmarkedUtf8:
        return writesBeyondAscii ? kDeclareUtf8 : kReadAsUtf8;
    case IptcStorage::Latin:
        if (anyValueBeyond(assignmentGroups, writing, isWindowsLatin))
            return copyConvertingToUtf8(assignmentGroups);
        return {};
    }
    return {};
}

} // namespace batch
