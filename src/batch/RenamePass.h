#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace batch {

// Error numbers of a rename that failed, as the failure report shows them.
enum RenameErrorNumber {
    kRenameNoDate = 2, // a date or time token, and the file has no date
    kRenameNoFile = 101,
    kRenameNoAccess = 102,
    kRenameNoMemory = 103,
    kRenameFileInUse = 104,
    kRenameInvalidName = 105, // also a name that is taken: no file is ever replaced
};

// The error number of a failed attempt from the system's error (errno); 0 stays 0. Errors without
// a number of their own keep the system's number.
int renameErrorNumber(int systemError);

// A name that a file can get in its own folder: not empty, not "." or "..", without "/" or NUL and
// at most 255 bytes long. A new name is made partly of the file's own tags, so it is outside input.
bool isValidFileName(const QString& name);

// One attempt to give the file at path the name newName in its folder, never replacing a file.
// 0 on success, and when the file already has that name; otherwise the error number.
int setFileName(const QString& path, const QString& newName);

// The check-phase line for the renaming pattern: empty unless Rename is ticked and the pattern,
// trimmed, is shorter than 3 characters.
QString renameCheckMessage(bool rename, const QString& pattern);

// The report for a file that keeps its name.
QString renameFailureReport(const QString& oldStem, const QString& oldExtension, const QString& newName,
                            int errorNumber);

// What the rename pass needs of the program around it.
struct RenameHooks {
    std::function<QString()> pattern; // the renaming pattern as typed; read anew for each entry
    // The tag reader without a tag name for the entry at that index (see applyPattern).
    std::function<QStringList(qsizetype)> nameValues;
    std::function<bool()> preserveModificationDate;
    std::function<void(const QString&)> report; // a file keeps its name
    std::function<void()> beforeEntry;          // lets the window paint between files; may be empty
    std::function<bool(qsizetype)> keepsName;   // the entry at that index is left alone; may be empty
};

// Gives the files of entries 0 to lastIndex their new names. A taken name is tried again with " 1"
// to " 100" before the extension. A renamed file's entry gets its new path; no other entry changes.
// Entries that are no regular file, and those that keepsName keeps, are passed over. True when a
// file counts as changed.
bool renamePass(QStringList& files, qsizetype lastIndex, const RenameHooks& hooks);

} // namespace batch
