#pragma once

#include "batch/BatchForm.h"
#include "batch/FileRunner.h"
#include "batch/RunArguments.h"
#include "batch/RunLog.h"

#include <QElapsedTimer>
#include <QStringList>

namespace bench {

// A typical run: caption, artist, copyright, keywords and a position, written in place (so no
// copies of the originals pile up).
BatchForm typicalForm();

// The batch engine doing a run as the program does it: the run-wide arguments and a new run log
// first, then one checked, logged ExifTool write per file. Only the engine's own calls are timed.
class EngineRun {
  public:
    explicit EngineRun(const BatchForm& form);

    // True when ExifTool wrote the file without error.
    bool write(const QString& file);
    qint64 nanoseconds() const { return m_nanoseconds; }

    // The files the run will write, in order; nothing is read yet.
    void expect(const QStringList& files);
    // The argument vector the engine builds for the file. Timed: it reads how the file stores its
    // IPTC text when it gets text beyond ASCII (several files with one ExifTool run).
    QStringList argumentsFor(const QString& file);
    // Closes the run log and returns its "shellCmd : " lines, one per ExifTool run.
    QStringList finishAndReadLoggedCommands();

  private:
    QElapsedTimer m_setUpTimer; // started before the members below are built
    const BatchForm& m_form;
    batch::RunArguments m_run;
    batch::RunLog m_log;
    batch::FileRunner m_runner;
    qint64 m_nanoseconds = 0;
};

} // namespace bench
