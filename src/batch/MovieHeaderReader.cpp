/*
 * Answers from a cache whether a shift would carry one of a movie's header dates out of range.
 * expect() sets the order in which movies are read ahead; dateLeavingRange() calls readFrom() for
 * a movie that has no cache entry, which also fills the entries of movies that follow it. Later
 * questions about those need no further ExifTool run.
 */
#include "batch/MovieHeaderReader.h"

#include "batch/ExiftoolCommand.h"
#include "batch/ExiftoolJsonRead.h"
#include "batch/MovieHeaderDates.h"
#include "texts/FileTypeRegistry.h"

namespace batch {

MovieHeaderReader::MovieHeaderReader(const QString& exiftool, platform::Shell& shell)
    : m_exiftool(exiftool), m_shell(shell) {}

void MovieHeaderReader::expect(const QStringList& files) {
    m_expected.clear();
    for (const QString& file : files)
        if (isMovieType(FileTypeRegistry::TypeNameOf(file).toLower()))
            m_expected << file;
}

std::optional<QString> MovieHeaderReader::dateLeavingRange(const QString& movie, qint64 shiftSeconds) {
    if (!m_headerDates.contains(movie))
        readFrom(movie);
    for (const QString& date : m_headerDates.value(movie))
        if (!movieheader::holdsShifted(date, shiftSeconds))
            return date;
    return std::nullopt;
}

void MovieHeaderReader::readFrom(const QString& movie) {
    QStringList movies{movie};
    // A movie that expect() did not list has index -1 + 1 = 0, which fails the first condition, so
    // it is read alone.
    for (qsizetype index = m_expected.indexOf(movie) + 1;
         index > 0 && index < m_expected.size() && movies.size() < kFilesPerExiftoolRead; ++index)
        if (!m_headerDates.contains(m_expected[index]) && !movies.contains(m_expected[index]))
            movies << m_expected[index];
    // A movie may hold several tracks with dates of their own: -a keeps tags of the same name, and
    // -G1 puts the track's group into the key, so that one track's date does not overwrite
    // another's in the JSON object.
    const QStringList arguments{QStringLiteral("-j"),
                                QStringLiteral("-G1"),
                                QStringLiteral("-a"),
                                QStringLiteral("-api"),
                                QStringLiteral("largefilesupport=1"),
                                QStringLiteral("-QuickTime:CreateDate"),
                                QStringLiteral("-QuickTime:ModifyDate"),
                                QStringLiteral("-TrackCreateDate"),
                                QStringLiteral("-TrackModifyDate"),
                                QStringLiteral("-MediaCreateDate"),
                                QStringLiteral("-MediaModifyDate")};
    const QHash<QString, QJsonObject> read = readJsonOfFiles(m_shell, m_exiftool, arguments + movies);
    for (const QString& file : movies)
        m_headerDates.insert(file, {}); // a movie ExifTool could not read is not asked again
    for (auto tags = read.begin(); tags != read.end(); ++tags) {
        QStringList dates;
        // A value that is not a string becomes an empty text, which holdsShifted() accepts like
        // any text that does not begin with a date.
        for (const QJsonValue& date : tags.value())
            dates << date.toString();
        m_headerDates.insert(tags.key(), dates);
    }
}

} // namespace batch
