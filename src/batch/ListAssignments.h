#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace batch {

// One assignment of a write command to a list tag: its operator ("=", "+=" or "-=") and its value.
struct ListAssignment {
    QString op;
    QString value;
};

// The values that ExifTool leaves in a list tag holding the stored values, after the assignments of
// one command to it, in their order:
// - "=" with an empty value deletes the tag and drops the assignments before it;
// - while only "=" assigns, the assigned values replace the list;
// - once "+=" or "-=" assigns too, the list is edited instead: each stored value equal to a value of
//   "-=" goes, and the values of "=" and "+=" take the place of the first value gone, or follow the
//   list when none went. "+=" with an empty value does nothing.
QStringList listAfterAssignments(const QStringList& stored, const QList<ListAssignment>& assignments);

} // namespace batch
