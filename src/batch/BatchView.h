#pragma once

#include "batch/BatchForm.h"

#include <QString>

namespace batch {

// The window a batch run works for: it hands over the form, follows the run through the file list
// and shows the end. The run reads the form once before its first file; the boxes and rows that a
// user may still change while the run lets events through are read again where the run needs them.
class BatchView {
  public:
    virtual ~BatchView() = default;

    // Every field, check box and list that a run reads before its first file, with the
    // application's settings that go with them.
    virtual BatchForm readBatchForm() const = 0;
    // The check boxes that a run reads anew for every file.
    virtual void readPerFileBoxes(BatchForm& form) const = 0;
    // The Set-to date row, which dates from names read anew for every file.
    virtual void readSetToRow(BatchForm& form) const = 0;
    // Rename with the document name, and the two file-date boxes, read again after the file loop.
    virtual void readPassBoxes(BatchForm& form) const = 0;
    // The renaming pattern and the preserve-date box as they are now, for the rename pass.
    virtual QString renamePattern() const = 0;
    virtual bool preservesModificationDate() const = 0;

    // Shows the date rows' texts as the run's checks tidied them.
    virtual void showTidiedDateFields(const BatchForm& form) = 0;
    // Brings the file list to its top before the first file.
    virtual void prepareFileList() = 0;
    // Selects the list row of the entry being written and keeps it in view.
    virtual void showEntryInList(qsizetype index) = 0;
    // The status line's text at the end of a run.
    virtual void showRunReport(const QString& text) = 0;
    // The run is over, however it ended: the window shows itself anew.
    virtual void refreshAfterRun() = 0;
};

} // namespace batch
