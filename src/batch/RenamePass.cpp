/*
 * Renames listed files in place, one entry at a time. renamePass makes each name from the pattern
 * and hands it to renameEntry, which lets giveNewName try it and its numbered forms through
 * setFileName. Errors travel back as positive numbers, 0 being success, and end in a report
 * through the hooks. The list is the shared state: an entry is rewritten only after its rename
 * succeeded, so it keeps naming a file that exists.
 */
#include "batch/RenamePass.h"

#include "batch/ListedFile.h"
#include "batch/PathParts.h"
#include "batch/RenamePattern.h"
#include "platform/FileRename.h"
#include "platform/FileTimes.h"
#include "texts/AppTexts.h"
#include "texts/Placeholders.h"

#include <QFile>
#include <cerrno>
#include <climits>

namespace batch {

namespace {

constexpr int kLastSuffix = 100;

QString reasonText(int errorNumber) {
    switch (errorNumber) {
    case kRenameNoDate:
        return AppTexts::ltErrNoEXIF();
    case kRenameNoFile:
        return AppTexts::ltErrNoFile();
    case kRenameNoAccess:
        return AppTexts::ltErrNoAccess();
    case kRenameNoMemory:
        return AppTexts::ltErrNoMemory();
    case kRenameFileInUse:
        return AppTexts::ltErrFileInUse();
    case kRenameInvalidName:
        return AppTexts::ltErrFilename();
    default:
        return {};
    }
}

// The new name with " 1" to " 100" put before the extension while the name cannot be given. The
// file's new name on success; the last error number otherwise. A name that is no valid name gets no
// numbers: "" or ".." must not become " 1" or ".. 1".
std::pair<QString, int> giveNewName(const QString& path, const QString& newName, const QString& extension) {
    QString name = newName + extension;
    if (newName.isEmpty() || !isValidFileName(name))
        return {name, kRenameInvalidName};
    // Any error leads to the next number, not only a taken name. With "Trip.jpg" and "Trip 1.jpg"
    // taken, the file becomes "Trip 2.jpg"; if it is itself "Trip 1.jpg", setFileName finds the
    // name unchanged and it stays so.
    int error = setFileName(path, name);
    for (int suffix = 1; error > 0 && suffix <= kLastSuffix; ++suffix) {
        name = newName + u' ' + QString::number(suffix) + extension;
        error = setFileName(path, name);
    }
    return {name, error};
}

void renameEntry(QString& entry, const FileNameParts& old, const QString& newName, const RenameHooks& hooks) {
    // Read before the rename, while the entry still names the file.
    const auto saved = platform::modificationTime(entry);
    const auto [name, error] = giveNewName(entry, newName, old.extension);
    if (error > 0) {
        hooks.report(renameFailureReport(old.stem, old.extension, newName, error));
        return;
    }
    // The entry must change before the date is set back, which needs the file's new path.
    entry = folderOf(entry) + name;
    // A rename keeps the date on Linux; setting it back is only a safeguard, so a refusal is ignored.
    if (hooks.preserveModificationDate() && saved)
        platform::restoreModificationTime(entry, *saved);
}

} // namespace

// ENOENT is 2 on Linux, the same as kRenameNoDate; giving it a number of its own keeps a missing
// file from being reported as a missing date.
int renameErrorNumber(int systemError) {
    switch (systemError) {
    case 0:
        return 0;
    case ENOENT:
    case ENOTDIR:
        return kRenameNoFile;
    case EACCES:
    case EPERM:
    case EROFS:
        return kRenameNoAccess;
    case ENOMEM:
        return kRenameNoMemory;
    case EBUSY:
    case ETXTBSY:
        return kRenameFileInUse;
    case EEXIST:
    case ENOTEMPTY:
    case EISDIR:
    case EINVAL:
    case ENAMETOOLONG:
    case EILSEQ:
        return kRenameInvalidName;
    default:
        return systemError;
    }
}

// The length is taken from the encoded name because NAME_MAX counts bytes: in UTF-8 a letter such
// as "é" takes two, so 200 of them are too long.
bool isValidFileName(const QString& name) {
    return !name.isEmpty() && name != u'.' && name != QStringLiteral("..") && !name.contains(u'/') &&
           !name.contains(QChar(0)) && QFile::encodeName(name).size() <= NAME_MAX;
}

int setFileName(const QString& path, const QString& newName) {
    if (!isValidFileName(newName))
        return kRenameInvalidName;
    // The comparison heeds letter case, so a change from "a.jpg" to "A.jpg" still goes to the
    // system as a rename.
    if (newName == fileNameOf(path))
        return 0;
    return renameErrorNumber(platform::renameWithoutReplacing(path, folderOf(path) + newName));
}

// A lone "%d" has 2 characters and brings the message; "%-d" has 3 and passes.
QString renameCheckMessage(bool rename, const QString& pattern) {
    if (rename && pattern.trimmed().size() < 3)
        return AppTexts::ltCheckRename() + u'\r';
    return {};
}

// The last line holds the number and, if reasonText knows it, "=" and its text; a system error
// without a text shows its bare number.
QString renameFailureReport(const QString& oldStem, const QString& oldExtension, const QString& newName,
                            int errorNumber) {
    QString reason = QString::number(errorNumber);
    const QString text = reasonText(errorNumber);
    if (!text.isEmpty())
        reason += u'=' + text;
    return texts::fillPlaceholders(AppTexts::ltMsgNotRenamed(), {{QStringLiteral("%1"), oldStem},
                                                                 {QStringLiteral("%2"), oldExtension},
                                                                 {QStringLiteral("%3"), newName}}) +
           u'\n' + AppTexts::ltError() + u' ' + reason;
}

// The bound on files.size() lets lastIndex lie past the end; a negative lastIndex changes nothing.
bool renamePass(QStringList& files, qsizetype lastIndex, const RenameHooks& hooks) {
    bool changed = false;
    for (qsizetype index = 0; index <= lastIndex && index < files.size(); ++index) {
        if (hooks.beforeEntry)
            hooks.beforeEntry();
        if ((hooks.keepsName && hooks.keepsName(index)) ||
            entryState(files[index]) != EntryState::RegularFile)
            continue;
        const QString pattern = hooks.pattern().trimmed();
        // Without a token the tag reader is not called, and applyPattern gives the typed text as
        // the name.
        const QStringList values = patternHasToken(pattern) ? hooks.nameValues(index) : QStringList();
        const FileNameParts old = splitFileName(fileNameOf(files[index]));
        const PatternResult result = applyPattern(pattern, values, old.stem);
        // A missing date ends the entry before any rename, so no file gets a name with an unfilled
        // date token.
        if (result.missingDate) {
            hooks.report(renameFailureReport(old.stem, old.extension, result.newName, kRenameNoDate));
            continue;
        }
        // An entry counts as changed once a rename is tried, even when it then fails or the file
        // already has the name.
        changed = true;
        renameEntry(files[index], old, result.newName, hooks);
    }
    return changed;
}

} // namespace batch
