/*
 * Takes one list entry from its checks to the ExifTool write and reports the result as a
 * FileOutcome. The entry's state and the raw-file rule are checked first; then the arguments are
 * built, held-back tags are logged and the runner writes. An empty argument list means that there
 * is nothing to write, and the runner's write is then not called.
 */
#include "batch/WriteListedFile.h"

#include "batch/AppendedKeywords.h"
#include "batch/IptcCharset.h"
#include "batch/ListedFile.h"
#include "batch/TextArguments.h"

namespace batch {

bool wroteFile(FileOutcome outcome) {
    return outcome == FileOutcome::Written || outcome == FileOutcome::WrittenWithTagsHeldBack;
}

// A skipped file and one with nothing to write do not count here.
bool leftAloneByPasses(FileOutcome outcome) {
    return outcome == FileOutcome::Failed || outcome == FileOutcome::RawFilePassedOver;
}

// Overlaps with wroteFile: WrittenWithTagsHeldBack answers true to both.
bool keptRawFileTags(FileOutcome outcome) {
    return outcome == FileOutcome::WrittenWithTagsHeldBack || outcome == FileOutcome::OnlyHeldBackTagsAsked ||
           outcome == FileOutcome::RawFilePassedOver;
}

QStringList writeArgumentsFor(const QString& entry, const BatchForm& form, const RunArguments& run,
                              FileArguments file, bool movie, IptcStorageReader& iptcStorage) {
    // A removal drops the file's own arguments except the side-car's position, which is moved out
    // before the rest is overwritten. File-name arguments are made only without a removal.
    if (form.removeData != RemovalChoice::None) {
        FileArguments kept;
        kept.sidecarPosition = std::move(file.sidecarPosition);
        file = std::move(kept);
    } else {
        file.fileNameArgs = fileNameArguments(form, entry);
    }
    if (!hasSomethingToWrite(run, file))
        return {};
    // Passed on as a function, so the stored IPTC is asked for only when a step below calls it.
    const auto stored = [&] { return iptcStorage.iptcOf(commandPath(entry)); };
    const RunArguments fileRun = withAppendedKeywordsInFileSpelling(run, stored);
    // The text assignments in the command's order.
    const QStringList assignments =
        fileRun.ownTagArgs + fileRun.metaArgs + file.sidecarCaptionArgs + file.fileNameArgs;
    // Works from the assignments as they will be sent, so the keywords must have their final
    // spelling and the file-name arguments must be filled in by now.
    IptcCharsetArguments charset = iptcCharsetArguments(assignments, stored);
    file.iptcCharsetArgs = std::move(charset.beforeAssignments);
    file.iptcListArgs = std::move(charset.afterAssignments);
    const WriteOptions options{movie, form.CheckBoxOverwrite, form.CheckBoxPreserve};
    return exiftoolArguments(options, fileRun, file, entry);
}

FileOutcome writeListedFile(const QString& entry, const BatchForm& form, const RawFileKeeps& keeps,
                            FileArguments file, bool movie, FileRunner& runner) {
    if (entryState(entry) != EntryState::RegularFile)
        return FileOutcome::Skipped;
    // A file passed over is logged and left before any arguments are built.
    if (keeps.passedOver) {
        runner.logRawNotStripped(commandPath(entry), form.removeData);
        return FileOutcome::RawFilePassedOver;
    }
    // Built from keeps.run, the run arguments as the raw-file rule leaves them for this entry.
    const QStringList arguments =
        writeArgumentsFor(entry, form, keeps.run, std::move(file), movie, runner.iptcStorage());
    const bool heldBack = !keeps.heldBack.isEmpty();
    // Logged only once the arguments exist, because the message also tells whether other tags
    // remain to be written.
    if (heldBack)
        runner.logTagsHeldBack(commandPath(entry), keeps.heldBack,
                               arguments.isEmpty() ? OtherTags::NoneAsked : OtherTags::Written);
    if (arguments.isEmpty())
        return heldBack ? FileOutcome::OnlyHeldBackTagsAsked : FileOutcome::NothingToWrite;
    if (!runner.write(arguments))
        return FileOutcome::Failed;
    return heldBack ? FileOutcome::WrittenWithTagsHeldBack : FileOutcome::Written;
}

// Works out the raw-file rule for this entry from the run's arguments, then hands over to the
// overload above.
FileOutcome writeListedFile(const QString& entry, const BatchForm& form, const RunArguments& run,
                            FileArguments file, bool movie, FileRunner& runner) {
    return writeListedFile(entry, form, rawFileKeeps(entry, form.removeData, run), std::move(file), movie,
                           runner);
}

} // namespace batch
