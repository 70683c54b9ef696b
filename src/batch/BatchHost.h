#pragma once

#include "texts/Modes.h"

#include <QString>
#include <QStringList>

namespace platform {
class Shell;
}

namespace batch {

// What a batch run needs from the application around it: the file list, the tag reader, the
// run state, the messages and a turn of the event loop now and then.
class BatchHost {
  public:
    virtual ~BatchHost() = default;

    // The listed entries in list order; the rename pass puts the new paths in place.
    virtual QStringList& files() = 0;
    // Empties the file list after the run.
    virtual void clearFileList() = 0;
    // Shows the entries of files() anew after the run took some off.
    virtual void showFileList() = 0;

    // The tag reader's items of the file at the list index: its date or, with a tag name, that
    // tag's value. shell: the one to run ExifTool in; nullptr runs it in a shell of its own.
    virtual QStringList readTags(platform::Shell* shell, qsizetype index, const QString& tagName) = 0;
    // The dump lines of the last file the tag reader read.
    virtual const QStringList& lastTagDump() const = 0;
    // The date tags in the order the tag reader searches them.
    virtual const QStringList& dateTagOrder() const = 0;

    // The shift in seconds that the date fields give every file; 0 when they give none.
    virtual void setFixedShift(qint64 seconds) = 0;
    // "Batch run under way": no second run starts and the wait pointer shows.
    virtual void setProcessing(bool processing) = 0;

    virtual void showMessage(const QString& text, MessageKind kind) = 0;
    // "Processing..." without an OK button; returns at once.
    virtual void showProgressNote() = 0;
    virtual void closeProgressNote() = 0;
    // Lets pending events run for at most the given time.
    virtual void letEventsThrough(int milliseconds) = 0;
};

} // namespace batch
