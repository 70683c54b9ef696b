#pragma once

#include "batch/BatchForm.h"
#include "batch/RawFileTags.h"
#include "batch/RunArguments.h"

#include <QList>
#include <QString>

namespace batch {

// What one listed file keeps of a run by the rules for a camera maker's raw file (any raw type but DNG),
// decided here alone. ExifTool warns never to strip such a file, so a removal of tags passes over it;
// otherwise it gets the run's groups without the tags by which raw converters and ExifTool recognise,
// decode and preview it. Any other file keeps nothing back.
struct RawFileKeeps {
    // A removal of tags leaves the file as it was.
    bool passedOver = false;
    // The tags of the list that the run asked to write and the file keeps.
    QList<RawFileTag> heldBack;
    // The groups that the file gets.
    RunArguments run;
};

RawFileKeeps rawFileKeeps(const QString& entry, RemovalChoice removal, const RunArguments& run);

} // namespace batch
