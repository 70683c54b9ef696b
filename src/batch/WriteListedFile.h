#pragma once

#include "batch/BatchForm.h"
#include "batch/ExiftoolCommand.h"
#include "batch/FileRunner.h"
#include "batch/RawFileRule.h"
#include "batch/RunArguments.h"

namespace batch {

enum class FileOutcome {
    Skipped,        // empty entry, or no regular file by the time of its write: nothing logged
    NothingToWrite, // no argument group for this file: nothing logged
    Written,        // ExifTool succeeded: the file counts as changed
    Failed,         // ExifTool failed or could not start: logged only
    // A camera raw file that kept tags the run asked to write (logged); the rest of the run treats it
    // as the file that ExifTool wrote its other tags into, or as one with nothing to write.
    WrittenWithTagsHeldBack,
    OnlyHeldBackTagsAsked,
    // A camera raw file that a removal of tags passed over (logged): left as it was, and the passes
    // after the writes leave its name and dates alone too.
    RawFilePassedOver,
};

// Whether ExifTool wrote the file.
bool wroteFile(FileOutcome outcome);
// Whether the passes after the writes leave the file's name and dates alone: its write failed, it was
// gone or refused, or a removal passed over it.
bool leftAloneByPasses(FileOutcome outcome);
// Whether the file kept what a camera raw file must keep of what the run asked.
bool keptRawFileTags(FileOutcome outcome);

// The write command's arguments for one listed file, after its date source gave the file's date,
// burst and side-car groups: adds the file-name arguments (in removal mode every per-file group but
// the side-car's position is dropped instead). Empty when the file has nothing to write. The form's per-file
// check boxes are read here. When the file gets IPTC text beyond ASCII, the IPTC character-set
// arguments follow from how the file stores its IPTC text, which iptcStorage reads.
QStringList writeArgumentsFor(const QString& entry, const BatchForm& form, const RunArguments& run,
                              FileArguments file, bool movie, IptcStorageReader& iptcStorage);

// One listed file's write, with what the raw rules keep back from it: a regular file with something to
// write goes to ExifTool. A camera maker's raw file that a removal passes over, or that keeps tags the
// run asked for, is logged before its other tags (if any) are written.
FileOutcome writeListedFile(const QString& entry, const BatchForm& form, const RawFileKeeps& keeps,
                            FileArguments file, bool movie, FileRunner& runner);
// The same with the run's groups, to which the raw rules are applied here.
FileOutcome writeListedFile(const QString& entry, const BatchForm& form, const RunArguments& run,
                            FileArguments file, bool movie, FileRunner& runner);

} // namespace batch
