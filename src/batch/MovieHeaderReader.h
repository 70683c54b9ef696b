#pragma once

#include "platform/Shell.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace batch {

// Reads the header dates of the run's movies through the run's shell, for a shift that might carry
// one out of the years the header holds (see batch/MovieHeaderDates.h). The first movie asked for is
// read together with the next expected ones, up to 100 in one ExifTool run.
class MovieHeaderReader {
  public:
    // exiftool: the stored path, possibly in double quotes.
    MovieHeaderReader(const QString& exiftool, platform::Shell& shell);

    // The files the run will write, in order (absolute paths); only the movies among them are read.
    void expect(const QStringList& files);
    // The header date of the movie (an absolute path) that a shift by the seconds carries out of the
    // years the header holds; none when every one stays within them, or ExifTool cannot read the movie.
    std::optional<QString> dateLeavingRange(const QString& movie, qint64 shiftSeconds);

  private:
    void readFrom(const QString& movie);

    QString m_exiftool;
    platform::Shell& m_shell;
    QStringList m_expected;
    QHash<QString, QStringList> m_headerDates; // by movie: its header dates as ExifTool shows them
};

} // namespace batch
