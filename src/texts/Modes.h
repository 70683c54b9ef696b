#pragma once

// The modes that travel between the application object, its windows and the batch engine. Where a
// mode is a row of a pop-up menu, its value is that row's index.

// Where a batch run takes each file's new date from: the row of the date-source pop-up.
enum class DateSourceChoice {
    DateFields = 0,  // the date fields: a new date, an interval or a fixed shift
    BirthTime = 1,   // the file's creation time
    ModifyTime = 2,  // the file's modification time
    FileName = 3,    // read from the file's name
    FolderNames = 4, // read from the names of the folders it lies in
    Tag = 5,         // one of the file's own date tags
    JsonSidecar = 6, // the JSON side-car beside it
};

// What a batch run removes instead of writing: the row of the removal pop-up.
enum class RemovalChoice {
    None = 0,         // remove nothing, write the form
    ExifIptcXmp = 1,  // the EXIF, IPTC and XMP groups
    AllRemovable = 2, // every tag that can be removed
};

// How the message dialog shows a text.
enum class MessageKind {
    Notice,   // OK only; waits until it is pressed
    Question, // OK and Cancel; waits, and msgOK holds the answer
    Progress, // the note that stays up during a batch run; returns at once
};

// What App::Preferences does with the preferences file.
enum class PreferencesAction {
    Read,
    Save,
};

// How far App::initFields resets the main window.
enum class ResetMode {
    FileList, // the file list only
    All,      // the file list and the whole form
};
