#pragma once

#include "batch/BatchForm.h"
#include "batch/GeotagArguments.h"
#include "batch/KeywordArguments.h"

#include <QStringList>

namespace batch {

// The argument groups that are the same for every file of a run, built once before the first file.
struct RunArguments {
    QStringList ownTagArgs;
    QStringList metaArgs; // in removal mode: the removal arguments
    PositionArguments position;
};

// "-EXIF:all=", "-IPTC:all=", "-XMP:all=" for mode 1, "-all=" for mode 2, nothing otherwise.
QStringList removalArguments(RemovalChoice removeData);

// The run-wide groups of a form that passed its checks. metaArgs holds caption, artist and copyright,
// camera and lens, keywords, document name and comment in this order. With a removal chosen only the
// removal arguments are built, whatever the fields hold.
RunArguments buildRunArguments(const BatchForm& form,
                               const KeywordNormaliser& normalise = keywordListNormaliser());

} // namespace batch
