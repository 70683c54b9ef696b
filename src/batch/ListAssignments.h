#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace batch {

// One assignment of a write command to a tag: its operator ("=", "+=" or "-=") and its value.
struct TagAssignment {
    QString op;
    QString value;

    bool replaces() const { return op == QStringLiteral("="); }
    bool adds() const { return op == QStringLiteral("+="); }
    bool removes() const { return op == QStringLiteral("-="); }
    // "=" with an empty value: the tag is deleted
    bool deletes() const { return replaces() && value.isEmpty(); }
};

// The values that ExifTool leaves in a list tag holding the stored values, after the assignments of
// one command to it, in their order:
// - "=" with an empty value deletes the tag and drops the assignments before it;
// - while only "=" assigns, the assigned values replace the list;
// - once "+=" or "-=" assigns too, the list is edited instead: each stored value equal to a value of
//   "-=" goes, and the values of "=" and "+=" take the place of the first value gone, or follow the
//   list when none went. "+=" with an empty value does nothing.
QStringList listAfterAssignments(const QStringList& stored, const QList<TagAssignment>& assignments);

} // namespace batch
