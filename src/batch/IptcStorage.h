#pragma once

#include "platform/Shell.h"

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace batch {

// How a file stores its IPTC text, as far as a write of new text has to care.
enum class IptcStorage {
    Plain,        // no IPTC, or only ASCII text: every character set reads it alike
    MarkedUtf8,   // CodedCharacterSet says UTF-8
    UnmarkedUtf8, // no CodedCharacterSet, but every value is valid UTF-8 (as many programs write)
    Latin,        // no CodedCharacterSet and values that are no UTF-8, or another character set named
};

// The storage of one file from ExifTool's JSON of its IPTC, read with "-b" and IPTC taken as UTF-8:
// ExifTool then gives each value that is no valid UTF-8 in base64.
IptcStorage iptcStorageOf(const QJsonObject& iptcTags);

// Reads the IPTC storage of the run's files through the run's shell. One ExifTool run reads the
// asked file together with the next expected ones, so a run of many files pays for few reads.
class IptcStorageReader {
  public:
    static constexpr qsizetype kFilesPerRead = 100;

    // exiftool: the stored path, possibly in double quotes.
    IptcStorageReader(const QString& exiftool, platform::Shell& shell);

    // The files the run will write, in order (absolute paths).
    void expect(const QStringList& files) { m_expected = files; }
    // The storage of the file (an absolute path); a file ExifTool cannot read counts as Plain.
    IptcStorage storageOf(const QString& file);

  private:
    QStringList filesToReadWith(const QString& file) const;
    void read(const QStringList& files);

    QString m_exiftool;
    platform::Shell& m_shell;
    QStringList m_expected;
    QHash<QString, IptcStorage> m_known;
};

} // namespace batch
