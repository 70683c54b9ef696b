#include "batch/IptcCharset.h"

#include "batch/ArgumentText.h"
#include "batch/IptcTags.h"
#include "batch/ListAssignments.h"
#include "batch/SingleValueAssignments.h"
#include "batch/WindowsLatin.h"

#include <algorithm>
#include <optional>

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

// The IPTC tags assigned, in ExifTool's spelling and in the order of their first assignment.
QStringList assignedTags(const QStringList& assignments) {
    QStringList tags;
    for (const QString& argument : assignments) {
        const QString tag = iptcTag(splitAssignment(argument).tag);
        if (!tag.isEmpty() && !tags.contains(tag))
            tags << tag;
    }
    return tags;
}

QList<TagAssignment> assignmentsTo(const QString& tag, const QStringList& assignments) {
    QList<TagAssignment> toTag;
    for (const QString& argument : assignments) {
        const Assignment assignment = splitAssignment(argument);
        if (iptcTag(assignment.tag) == tag)
            toTag << TagAssignment{assignment.op, valueOf(argument)};
    }
    return toTag;
}

// ExifTool keeps the stored values of a list that an assignment writes as they are, in Latin-1, and
// so the stored value of a single-value tag that "-=" or "+=" assigns: the copied value then only
// counts where the stored one meets the condition. The copy leaves such tags out; a list is then
// written anew, and so is a single value beyond ASCII (one in ASCII reads alike in UTF-8, and
// ExifTool's own handling of the assignments is right for it).
bool leftOutOfCopy(const QString& tag, const QList<TagAssignment>& toTag) {
    return !iptcListTag(tag).isEmpty() ||
           std::any_of(toTag.begin(), toTag.end(), [](const TagAssignment& to) { return !to.replaces(); });
}

// The values a tag left out of the copy is written with after the assignments: those ExifTool
// would leave in it, the stored ones as ExifTool reads them. None when it needs no writing anew.
std::optional<QStringList> valuesWrittenAnew(const QString& tag, const QList<TagAssignment>& toTag,
                                             const QStringList& stored) {
    if (!iptcListTag(tag).isEmpty())
        return listAfterAssignments(stored, toTag);
    if (stored.isEmpty() || std::all_of(stored.first().begin(), stored.first().end(), isAscii))
        return std::nullopt;
    const std::optional<QString> value = singleValueAfterAssignments(stored.first(), toTag);
    return value ? QStringList{*value} : QStringList();
}

// The tag written anew: an empty "=" first drops what the assignments did to it; "^=" writes a
// stored empty value as one, where "=" would delete the tag.
QStringList writtenAnew(const QString& tag, const QStringList& values) {
    const QString target = QStringLiteral("-IPTC:") + tag;
    QStringList arguments{target + kReplace};
    for (const QString& value : values)
        arguments << target + QStringLiteral("^=") + value;
    return arguments;
}

IptcCharsetArguments convertingCopy(const QStringList& iptc, const StoredIptc& stored) {
    IptcCharsetArguments arguments{
        {QStringLiteral("-tagsfromfile"), QStringLiteral("@"), QStringLiteral("-IPTC:all")}, {}};
    for (const QString& tag : assignedTags(iptc)) {
        const QList<TagAssignment> toTag = assignmentsTo(tag, iptc);
        if (!leftOutOfCopy(tag, toTag))
            continue;
        arguments.beforeAssignments << QStringLiteral("--IPTC:") + tag;
        if (const auto values = valuesWrittenAnew(tag, toTag, stored.values.value(tag)))
            arguments.afterAssignments << writtenAnew(tag, *values);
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
    // ExifTool writes the new text in the file's own character set, which must then hold it.
    case IptcStorage::Latin:
        return anyValueBeyond(iptc, writing, isWindowsLatin) ? convertingCopy(iptc, file)
                                                             : IptcCharsetArguments{};
    case IptcStorage::MarkedIsoLatin:
        return anyValueBeyond(iptc, writing, isIsoLatin) ? convertingCopy(iptc, file)
                                                         : IptcCharsetArguments{};
    case IptcStorage::MarkedOther:
        return writesBeyondAscii ? convertingCopy(iptc, file) : IptcCharsetArguments{};
    }
    return {};
}

} // namespace batch
