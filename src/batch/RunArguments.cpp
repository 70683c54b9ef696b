/*
 * Sorts what the batch form asks for into the groups of a run. Removing and writing exclude each
 * other: with a removal chosen, the form's captions, keywords, position and own tags are not read.
 */
#include "batch/RunArguments.h"

#include "batch/CameraArguments.h"
#include "batch/OwnTagArguments.h"
#include "batch/TextArguments.h"

namespace batch {

// None gives an empty list; buildRunArguments does not call it then.
QStringList removalArguments(RemovalChoice removeData) {
    if (removeData == RemovalChoice::ExifIptcXmp)
        return {QStringLiteral("-EXIF:all="), QStringLiteral("-IPTC:all="), QStringLiteral("-XMP:all=")};
    if (removeData == RemovalChoice::AllRemovable)
        return {QStringLiteral("-all=")};
    return {};
}

RunArguments buildRunArguments(const BatchForm& form, const KeywordNormaliser& normalise) {
    RunArguments run;
    if (form.removeData != RemovalChoice::None) {
        run.metaArgs = removalArguments(form.removeData);
        return run;
    }
    // All these share one group, in this order; position and own tags stay apart, so that own-tag
    // rows can be filtered on their own.
    run.metaArgs << captionArtistCopyrightArguments(form) << cameraArguments(form)
                 << keywordArguments(form.EditKeyword, form.RadioAppend, form.CheckBoxRemove, normalise)
                 << docnameAndCommentArguments(form);
    run.position = geotagArguments(form.GeoLatitude, form.GeoLongitude, form.GeoElevation);
    run.ownTagArgs = ownTagArguments(form.EditOwnTags, form.exifTags);
    return run;
}

} // namespace batch
