/*
 * Settles what a listed file gets of a run: a removal is looked at before the tags, so a raw file
 * passed over has an empty heldBack.
 */
#include "batch/RawFileRule.h"

#include "batch/RawFileArguments.h"
#include "texts/MediaFileTypes.h"

namespace batch {

RawFileKeeps rawFileKeeps(const QString& entry, RemovalChoice removal, const RunArguments& run) {
    RawFileKeeps keeps;
    keeps.run = run;
    if (!MediaFileTypes::isMakersRawFile(entry))
        return keeps;
    if (removal != RemovalChoice::None) {
        // The run is still the whole removal here, so a caller must look at passedOver before
        // using it.
        keeps.passedOver = true;
        return keeps;
    }
    keeps.heldBack = rawFileTagsAssigned(run);
    if (!keeps.heldBack.isEmpty())
        keeps.run = withoutRawFileTags(run).value_or(run);
    return keeps;
}

} // namespace batch
