#pragma once

#include "batch/ListAssignments.h"

#include <QString>
#include <optional>

namespace batch {

// The value that ExifTool leaves in a single-value tag holding a text that is no number, after the
// assignments of one command to it, in their order; none when the tag is deleted:
// - "=" with an empty value deletes the tag and drops the assignments before it;
// - otherwise the value of the last "=" is written, or the tag deleted when there is none; but once
//   "-=" assigns, only when the stored text is one of the values of "-=";
// - "+=" of a number shifts a number, which leaves a text as it is whatever the other assignments
//   ask; "+=" of anything else does nothing.
std::optional<QString> singleValueAfterAssignments(const QString& stored,
                                                   const QList<TagAssignment>& assignments);

} // namespace batch
