#pragma once

#include "BareRun.h"
#include "EngineRun.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace bench {

// The engine and the bare loop taking turns over the sample files: for each file both write their
// own fresh copy, at the same path and with the same arguments, and must end with the same bytes.
class Comparison {
  public:
    Comparison(const BatchForm& form, const QString& sourceFolder, const QString& workFolder);

    // Fresh copies of every file, which the engine expects to write in this order.
    void prepare(const QStringList& names);
    // Untimed runs of the file's command, so that neither side pays for loading ExifTool from a
    // cold disk.
    void warmUp(const QString& name);
    // False when a side failed or the two results differ.
    bool writeBoth(const QString& name, bool engineFirst);
    // Whether the engine's run log holds exactly the commands the bare loop ran (ends the run).
    bool logMatches();

    qint64 engineNanoseconds() const { return m_engine.nanoseconds(); }
    qint64 bareNanoseconds() const { return m_bare.nanoseconds(); }

  private:
    QString workPath(const QString& name) const;
    bool fresh(const QString& name) const;

    QString m_source;
    QString m_work;
    QString m_exiftool;
    EngineRun m_engine;
    BareRun m_bare;
    QList<QStringList> m_vectors;
};

} // namespace bench
