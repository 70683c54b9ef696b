#include "app/App.h"
#include "batch/TagDump.h"
#include "platform/Shell.h"

#include <QFileInfo>
#include <stdexcept>

QStringList App::readEXIF(platform::Shell* shell, qint64 index, const QString& tagName) {
    if (index < 0 || index >= theFiles.size())
        throw std::out_of_range("readEXIF: no file at index " + std::to_string(index));
    platform::Shell ownShell;
    platform::Shell& runner = shell ? *shell : ownShell;
    // An absolute path never begins with "-", so ExifTool cannot take the file for an option.
    const QString file = QFileInfo(theFiles[index]).absoluteFilePath();
    // The error output is read apart: only ExifTool's own error lines join the dump, since a warning
    // there would read as a tag line. A given shell keeps its own setting for the caller's next
    // commands.
    const bool merged = runner.mergesErrorOutput();
    runner.setMergeErrorOutput(false);
    runner.execute(pathToExiftool, {QStringLiteral("-S"), QStringLiteral("-g0"), file});
    runner.setMergeErrorOutput(merged);
    exifData = tagdump::splitLines(tagdump::answerWithErrors(runner.result(), runner.errorOutput()));
    if (!shell)
        ownShell.close();
    return tagdump::readItems(exifData, tagName, setNumbers, setDates, setDigits);
}
