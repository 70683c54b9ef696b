#pragma once

#include "platform/TestingOverride.h"

#include <QList>
#include <QString>
#include <QStringList>

// Finds an outside tool's executable: first at a path the user gave (an absolute path of an
// executable file or of a folder), then in the absolute directories of $PATH, then below
// /opt/<folder>/. Works on the file system only; nothing is run.
class ToolLocator {
  public:
    // One executable name with the folder below the /opt root that is searched for it.
    struct Candidate {
        QString executable;
        QString optFolder;
    };
    // A tool: the words that a given file's path must contain (any one, without regard to case) and
    // its executables in the order of preference.
    struct Tool {
        QStringList words;
        QList<Candidate> candidates;
    };

    static const Tool& exiftool();
    static const Tool& ffmpeg();
    // simple_dcraw (the LibRaw tool) before dcraw.
    static const Tool& rawConverter();

    ToolLocator(QStringList searchDirectories, QString optRoot);
    // The directories of $PATH and the /opt root (replaceable for tests).
    static ToolLocator fromEnvironment();
    static platform::ScopedOverride<QString> overrideOptRootForTesting(const QString& root);

    // The tool's full path between double quotes, or the empty text when it is nowhere. A given path
    // that is relative, or a file that is not executable, counts as not given: the search goes on.
    QString locate(const Tool& tool, const QString& givenPath) const;

    // The absolute entries of a PATH value, in order; empty and relative entries are left out.
    static QStringList absolutePathEntries(const QString& pathVariable);

  private:
    QString fromGivenPath(const Tool& tool, const QString& givenPath) const;
    QString fromSearchPlaces(const Tool& tool) const;

    QStringList m_searchDirectories;
    QString m_optRoot;
};
