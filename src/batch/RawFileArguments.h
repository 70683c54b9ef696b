#pragma once

#include "batch/RawFileTags.h"
#include "batch/RunArguments.h"

#include <QString>
#include <optional>

// The run's arguments as a camera maker's raw file gets them: without those that assign a tag by which
// raw converters and ExifTool recognise, decode and preview the file (RawFileTags).
namespace batch {

// The tag of that list that an argument assigns: in any group and letter case, with any of the
// assignment operators ("-make=", "-EXIF:Model+=", "-XMP-tiff:Make-=", "-IFD0:MAKE#="). Named as the
// list names it, or as the argument does where the list stands for many tags ("MakerNoteNikon").
std::optional<RawFileTag> rawFileTagAssignedBy(const QString& argument);

// The run's groups for a camera maker's raw file: without the own-tag rows and the Camera page's
// arguments that assign a tag of the list, nor the Camera page's label made of make and model. Empty
// when the run assigns none, so that the run's groups stay as they are.
std::optional<RunArguments> withoutRawFileTags(const RunArguments& run);

// The tags of the list that the run assigns, each once, in the order of the run's arguments.
QList<RawFileTag> rawFileTagsAssigned(const RunArguments& run);

} // namespace batch
