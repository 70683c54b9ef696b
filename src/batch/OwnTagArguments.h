#pragma once

#include "batch/BatchForm.h"

#include <QStringList>

namespace batch {

// One assignment per complete row, in row order: "-" tag operator value, each cell as it stands.
// A row counts only when its tag names a writable tag (compared without regard to case) and its
// operator is one of "=", "+=", "-=", so that no row can become a tag copy or an ExifTool option.
QStringList ownTagArguments(const QList<OwnTagRow>& rows, const QStringList& writableTags);

} // namespace batch
