#include "batch/IptcCharset.h"

#include "batch/ArgumentText.h"
#include "batch/IptcTags.h"
#include "batch/ListAssignments.h"
#include "batch/WindowsLatin.h"

#include <algorithm>

namespace batch {

namespace {

const QString kRemove = QStringLiteral("-=");
const QString kAdd = QStringLiteral("+=");
const QString kReplace = QStringLiteral("=");

const QStringList kDeclareUtf8{QStringLiteral("-IPTC:CodedCharacterSet=UTF8")};
const QStringList kReadAsUtf8{QStringLiteral("-charset"), QStringLiteral("iptc=UTF8")};

QString valueOf(const QString& argument) {
    return argument.mid(argument.indexOf(u'=') + 1);
}

QStringList iptcAssignments(const QStringList& assignments) {
    QStringList iptc;
    for (const QString& argument : assignments)
        if (isIptcTag(splitAssignment(argument).tag))
            iptc << argument;
    return iptc;
}

// Whether an assignment with one of the operators has a value with a character that is not of the set.
bool anyValueBeyond(const QStringList& assignments, const QStringList& ops, bool (*inSet)(QChar)) {
    return std::any_of(assignments.begin(), assignments.end(), [&](const QString& argument) {
        const QString value = valueOf(argument);
        return ops.contains(splitAssignment(argument).op) && !std::all_of(value.begin(), value.end(), inSet);
    });
}

// The IPTC list tags assigned, in the order of their first assignment.
QStringList assignedListTags(const QStringList& assignments) {
    QStringList tags;
    for (const QString& argument : assignments) {
        const QString tag = iptcListTag(splitAssignment(argument).tag);
        if (!tag.isEmpty() && !tags.contains(tag))
            tags << tag;
    }
    return tags;
}

QList<ListAssignment> assignmentsTo(const QString& listTag, const QStringList& assignments) {
    QList<ListAssignment> toTag;
    for (const QString& argument : assignments) {
        const Assignment assignment = splitAssignment(argument);
        if (iptcListTag(assignment.tag) == listTag)
            toTag << ListAssignment{assignment.op, valueOf(argument)};
    }
    return toTag;
}

// The list written anew: an empty "=" first drops what the assignments did to it; "^=" writes a
// stored empty value as one, where "=" would delete the list.
QStringList listWrittenAnew(const QString& listTag, const QStringList& values) {
    const QString target = QStringLiteral("-IPTC:") + listTag;
    QStringList arguments{target + kReplace};
    for (const QString& value : values)
        arguments << target + QStringLiteral("^=") + value;
    return arguments;
}

IptcCharsetArguments convertingCopy(const QStringList& iptc, const StoredIptc& stored) {
    IptcCharsetArguments arguments{
        {QStringLiteral("-tagsfromfile"), QStringLiteral("@"), QStringLiteral("-IPTC:all")}, {}};
    for (const QString& listTag : assignedListTags(iptc)) {
        arguments.beforeAssignments << QStringLiteral("--IPTC:") + listTag;
        arguments.afterAssignments << listWrittenAnew(
            listTag, listAfterAssignments(stored.lists.value(listTag), assignmentsTo(listTag, iptc)));
    }
    arguments.beforeAssignments << kDeclareUtf8;
    return arguments;
}

} // namespace

IptcCharsetArguments iptcCharsetArguments(const QStringList& assignments,
                                          const std::function<StoredIptc()>& stored) {
    const QStringList iptc = iptcAssignments(assignments);
    const QStringList writing{kReplace, kAdd};
    const bool writesBeyondAscii = anyValueBeyond(iptc, writing, isAscii);
    if (!writesBeyondAscii && !anyValueBeyond(iptc, {kRemove}, isAscii))
        return {};
    const StoredIptc file = stored();
    switch (file.form) {
    case IptcStorage::MarkedUtf8:
        return {};
    case IptcStorage::Plain:
        return {writesBeyondAscii ? kDeclareUtf8 : QStringList(), {}};
    case IptcStorage::UnmarkedUtf8:
        return {writesBeyondAscii ? kDeclareUtf8 : kReadAsUtf8, {}};
    case IptcStorage::Latin:
        if (anyValueBeyond(iptc, writing, isWindowsLatin))
            return convertingCopy(iptc, file);
        return {};
    }
    return {};
}

} // namespace batch
