#pragma once

#include "batch/BatchForm.h"
#include "batch/ExiftoolCommand.h"
#include "batch/FileRunner.h"
#include "batch/RunArguments.h"

namespace batch {

enum class FileOutcome {
    Skipped,        // empty entry, or no regular file by the time of its write: nothing logged
    NothingToWrite, // no argument group for this file: nothing logged
    Written,        // ExifTool succeeded: the file counts as changed
    Failed,         // ExifTool failed or could not start: logged only
    // A camera raw file that kept its Make and Model (logged), and so counts as failed; the rest of
    // the run treats it as the file that ExifTool wrote its other tags into, or as one with nothing
    // to write.
    WrittenWithoutMakeAndModel,
    OnlyMakeAndModelAsked,
};

// Whether ExifTool wrote the file.
bool wroteFile(FileOutcome outcome);
// Whether the file keeps its own Make and Model, which the run asked to write.
bool keptMakeAndModel(FileOutcome outcome);

// The write command's arguments for one listed file, after its date source gave the file's date,
// burst and side-car groups: adds the file-name arguments (in removal mode every per-file group but
// the side-car's position is dropped instead). Empty when the file has nothing to write. The form's per-file
// check boxes are read here. When the file gets IPTC text beyond ASCII, the IPTC character-set
// arguments follow from how the file stores its IPTC text, which iptcStorage reads.
QStringList writeArgumentsFor(const QString& entry, const BatchForm& form, const RunArguments& run,
                              FileArguments file, bool movie, IptcStorageReader& iptcStorage);

// One listed file's write: a regular file with something to write goes to ExifTool. A camera maker's
// raw file is given no Make and no Model, which is logged before its other tags are written.
FileOutcome writeListedFile(const QString& entry, const BatchForm& form, const RunArguments& run,
                            FileArguments file, bool movie, FileRunner& runner);

} // namespace batch
