#pragma once

#include "batch/IptcStorage.h"
#include "batch/RunArguments.h"

#include <functional>

namespace batch {

// The run's arguments for one file whose lists may hold a typed keyword in another letter case:
// ExifTool's "-=" compares exactly, so Append would add "Plage" beside the file's "plage". Each
// appended keyword that the file's list (IPTC keywords, XMP subject) holds in another letter case
// takes the spelling of the list's first such item, and so is taken out and put back in its place as
// one the list holds as typed. Keywords new to a list, and every other argument, stay as they are.
// stored is asked only when the run appends keywords.
RunArguments withAppendedKeywordsInFileSpelling(RunArguments run, const std::function<StoredIptc()>& stored);

} // namespace batch
