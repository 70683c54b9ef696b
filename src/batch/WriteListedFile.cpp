#include "batch/WriteListedFile.h"

#include "batch/IptcCharset.h"
#include "batch/ListedFile.h"
#include "batch/TextArguments.h"

namespace batch {

QStringList writeArgumentsFor(const QString& entry, const BatchForm& form, const RunArguments& run,
                              FileArguments file, bool movie, IptcStorageReader& iptcStorage) {
    if (form.removeData != RemovalChoice::None) {
        FileArguments kept;
        kept.sidecarPosition = std::move(file.sidecarPosition);
        file = std::move(kept);
    } else {
        file.fileNameArgs = fileNameArguments(form, entry);
    }
    if (!hasSomethingToWrite(run, file))
        return {};
    RunArguments fileRun = run; // the character-set arguments may change some assignments
    file.iptcCharsetArgs = iptcCharsetArguments(
        {&fileRun.ownTagArgs, &fileRun.metaArgs, &file.sidecarCaptionArgs, &file.fileNameArgs},
        [&] { return iptcStorage.storageOf(commandPath(entry)); });
    const WriteOptions options{movie, form.CheckBoxOverwrite, form.CheckBoxPreserve};
    return exiftoolArguments(options, fileRun, file, entry);
}

FileOutcome writeListedFile(const QString& entry, const BatchForm& form, const RunArguments& run,
                            FileArguments file, bool movie, FileRunner& runner) {
    if (entryState(entry) != EntryState::RegularFile)
        return FileOutcome::Skipped;
    const QStringList arguments =
        writeArgumentsFor(entry, form, run, std::move(file), movie, runner.iptcStorage());
    if (arguments.isEmpty())
        return FileOutcome::NothingToWrite;
    return runner.write(arguments) ? FileOutcome::Written : FileOutcome::Failed;
}

} // namespace batch
