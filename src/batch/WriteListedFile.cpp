#include "batch/WriteListedFile.h"

#include "batch/AppendedKeywords.h"
#include "batch/IptcCharset.h"
#include "batch/ListedFile.h"
#include "batch/RawCameraArguments.h"
#include "batch/TextArguments.h"
#include "texts/MediaFileTypes.h"

namespace batch {

bool wroteFile(FileOutcome outcome) {
    return outcome == FileOutcome::Written || outcome == FileOutcome::WrittenWithoutMakeAndModel;
}

bool keptMakeAndModel(FileOutcome outcome) {
    return outcome == FileOutcome::WrittenWithoutMakeAndModel ||
           outcome == FileOutcome::OnlyMakeAndModelAsked;
}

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
    const auto stored = [&] { return iptcStorage.iptcOf(commandPath(entry)); };
    const RunArguments fileRun = withAppendedKeywordsInFileSpelling(run, stored);
    // The text assignments in the command's order.
    const QStringList assignments =
        fileRun.ownTagArgs + fileRun.metaArgs + file.sidecarCaptionArgs + file.fileNameArgs;
    IptcCharsetArguments charset = iptcCharsetArguments(assignments, stored);
    file.iptcCharsetArgs = std::move(charset.beforeAssignments);
    file.iptcListArgs = std::move(charset.afterAssignments);
    const WriteOptions options{movie, form.CheckBoxOverwrite, form.CheckBoxPreserve};
    return exiftoolArguments(options, fileRun, file, entry);
}

FileOutcome writeListedFile(const QString& entry, const BatchForm& form, const RunArguments& run,
                            FileArguments file, bool movie, FileRunner& runner) {
    if (entryState(entry) != EntryState::RegularFile)
        return FileOutcome::Skipped;
    const std::optional<RunArguments> rawRun =
        MediaFileTypes::isProprietaryRawFile(entry) ? withoutMakeAndModel(run) : std::nullopt;
    const QStringList arguments =
        writeArgumentsFor(entry, form, rawRun ? *rawRun : run, std::move(file), movie, runner.iptcStorage());
    if (rawRun)
        runner.logMakeAndModelKept(commandPath(entry), !arguments.isEmpty());
    if (arguments.isEmpty())
        return rawRun ? FileOutcome::OnlyMakeAndModelAsked : FileOutcome::NothingToWrite;
    if (!runner.write(arguments))
        return FileOutcome::Failed;
    return rawRun ? FileOutcome::WrittenWithoutMakeAndModel : FileOutcome::Written;
}

} // namespace batch
