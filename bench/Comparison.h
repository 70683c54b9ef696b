#pragma once

#include "BareRun.h"
#include "WindowRun.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace bench {

// Runs through the window against a bare loop of the same ExifTool commands. Within one run the two
// take turns ExifTool run by ExifTool run (the bare loop's command before the window's for the first
// run, after it for the second, and so on), so both meet the same load of the machine; the bare loop
// works on twin copies of the files in a folder of its own. Every run starts from fresh copies, and
// both sides must leave the very same files.
class Comparison {
  public:
    // Which of the window run's commands the bare loop runs.
    enum class BareCommands {
        Writes, // only the writes the run logs: the window's own reads count as its cost
        All,    // every ExifTool command the window ran
    };

    // workFolder and bareFolder: paths of the same length, so that the commands differ by no more
    // than the folder's name.
    Comparison(WindowRun& window, const QString& exiftool, const QString& sourceFolder,
               const QString& workFolder, const QString& bareFolder, const QStringList& names);

    // An untimed run through the window with an ExifTool that notes its commands (recorder: a
    // folder for it); false when it failed or the window ran no command.
    bool record(const QString& recorder, BareCommands bare);
    // A timed run through the window with the bare loop taking turns; false when a side failed, the
    // window ran other writes than recorded, or the two left different files.
    bool timeTogether();
    // An untimed run through the window alone, for the stretches without a paint; false when it ran
    // other writes or left other files than before.
    bool watchPaints();

    qsizetype toolRuns() const { return m_recorded; }
    qsizetype writes() const { return m_writes.size(); }
    qint64 windowNanoseconds() const { return m_windowTime; }
    qint64 bareNanoseconds() const { return m_bare.nanoseconds(); }

  private:
    // Fresh copies of the files in the folder; their paths, or an empty list when a copy failed.
    QStringList freshFiles(const QString& folder) const;
    // Runs the bare commands whose turn has come once the window's first `ended` ExifTool runs ended.
    bool takeBareTurns(qsizetype ended);
    bool sameFiles(const QStringList& files, const QString& otherFolder) const;
    bool sameAsBefore(const QStringList& files);

    WindowRun& m_window;
    QString m_exiftool;
    QString m_source;
    QString m_work;
    QString m_bareFolder;
    QStringList m_names;
    BareRun m_bare;
    qsizetype m_recorded = 0;
    QStringList m_writes; // as the run log shows them with the real ExifTool
    // By the window's ExifTool runs in their order, on the twin copies; empty for a run that the
    // bare loop leaves out.
    QList<QStringList> m_bareCommands;
    QList<bool> m_bareDone;
    QHash<QString, QByteArray> m_result; // the files as the timed run left them
    qint64 m_windowTime = 0;
};

} // namespace bench
