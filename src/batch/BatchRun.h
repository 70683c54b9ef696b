#pragma once

#include "batch/BatchForm.h"
#include "batch/ExiftoolCommand.h"
#include "batch/RunArguments.h"

#include <QString>

class App;
class Window1;

namespace platform {
class Shell;
}

namespace batch {

class FileRunner;
class RunGuard;

// One batch run: checks the main window's fields, then writes every listed file that exists and
// has something to write through ExifTool, logging each write, reports the end in the status line
// and empties the file list. A problem in the fields stops the run before any file is touched; a
// failure part-way ends it, and the user is told once the run has cleaned up.
class BatchRun {
  public:
    BatchRun(App& app, Window1& window);
    virtual ~BatchRun() = default;

    void run();

    static constexpr int kYieldMilliseconds = 30;
    // From this row on the list scrolls along, so the row being written stays in view.
    static constexpr int kScrollThreshold = 10;

  protected:
    // The date steps. Until the date work lands they find no problem, add no argument and change
    // no file.
    virtual void checkDateFields(QString& /*checkMessages*/) {}
    // A renaming pattern shorter than 3 characters while Rename is ticked.
    virtual void checkRenameName(QString& checkMessages);
    // The date source of one file; runs in removal mode too. shell: the run's shell, for reading
    // the file's own tags.
    virtual void takeFileDate(const QString& /*entry*/, const QString& /*fileType*/,
                              platform::Shell& /*shell*/, FileArguments& /*file*/) {}
    virtual void addDateArguments(const QString& /*entry*/, FileArguments& /*file*/) {}
    // True when a file was renamed or got a file date.
    virtual bool renameFiles();
    virtual bool setFileDates() { return false; }

    App& m_app;
    Window1& m_window;
    BatchForm m_form;

  private:
    void runSteps();
    QString checkFields();
    bool writeFiles(const RunArguments& run, qsizetype listedCount);
    bool writeEntry(qsizetype index, const RunArguments& run, FileRunner& runner);
    bool runPasses();
    void prepareFileList();
    void showEntryInList(qsizetype index);
    void reportEnd(qsizetype listedCount);
};

} // namespace batch
