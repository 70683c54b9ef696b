#pragma once

#include "batch/RunArguments.h"

#include <QString>
#include <optional>

// Raw converters and ExifTool choose a camera maker's raw file's decoder and the format of its maker
// notes by its Make and Model: written anew, they leave the picture unreadable and the maker notes
// open to damage by later edits, as ExifTool's FAQ warns. Such a file keeps its own.
namespace batch {

// Whether an argument assigns the camera's Make or Model: in any group and letter case, with any of
// the assignment operators ("-make=", "-EXIF:Model+=", "-XMP-tiff:Make-=", "-IFD0:MAKE#=").
bool assignsMakeOrModel(const QString& argument);

// The run's groups for a camera maker's raw file: without the own-tag rows and the Camera page's
// arguments that assign Make or Model, nor the Camera page's label made of the two. Empty when the run
// assigns neither, so that the run's groups stay as they are.
std::optional<RunArguments> withoutMakeAndModel(const RunArguments& run);

} // namespace batch
