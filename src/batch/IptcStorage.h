#pragma once

#include "platform/Shell.h"

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace batch {

// How a file stores its IPTC text, as far as a write of new text has to care. Under any
// CodedCharacterSet but UTF-8, ExifTool writes new text in Windows Latin-1 (or, behind a marker of a
// coding it does not handle, "ESC %" but UTF-8, as the bytes it is given), whatever the marker says.
enum class IptcStorage {
    Plain,          // no IPTC, or only ASCII text and no marker: every character set reads it alike
    MarkedUtf8,     // CodedCharacterSet says UTF-8
    UnmarkedUtf8,   // no CodedCharacterSet, but every value is valid UTF-8 (as many programs write)
    Latin,          // no CodedCharacterSet and values that are no UTF-8: taken as Windows Latin-1
    MarkedIsoLatin, // CodedCharacterSet says ISO 8859-1, which has control codes where Windows
                    // Latin-1 has the characters of the bytes 0x80 to 0x9F
    MarkedOther,    // CodedCharacterSet names another character set: only ASCII is sure to read right
};

// What a write of new text needs to know of a file's IPTC, and the XMP subject list beside it.
struct StoredIptc {
    IptcStorage form = IptcStorage::Plain;
    // The values of the file's IPTC tags as the write's ExifTool reads them, by the tag's name
    // ("Keywords", "City"): a list tag's values, a single-value tag's one. Values stored in UTF-8 read
    // as UTF-8 also without the marker: a write that holds text beyond ASCII makes ExifTool read them so.
    QHash<QString, QStringList> values = {};
    // XMP's subject list, which Append compares the typed keywords with.
    QStringList subject = {};
};

// One file's stored text from ExifTool's JSON of its IPTC tags and XMP subject with their family 0
// groups ("IPTC:Keywords", "XMP:Subject"), read with IPTC taken as UTF-8 and with each value given as
// "x" followed by its bytes in hexadecimal (the reader's filter): so the bytes are those stored,
// whatever they look like.
StoredIptc storedIptcOf(const QJsonObject& readTags);

// Whether a file's IPTC may follow its image data, where ExifTool's quick read ("-fast2") stops: PNG
// and QuickTime files, by the file's extension.
bool iptcMayFollowImageData(const QString& path);

// Reads the IPTC and the XMP subject of the run's files through the run's shell. One ExifTool run reads the
// asked file together with the next expected ones that ExifTool reads alike (and that no folder, pipe or
// device has replaced), so a run of many files pays for few reads.
class IptcStorageReader {
  public:
    // exiftool: the stored path, possibly in double quotes.
    IptcStorageReader(const QString& exiftool, platform::Shell& shell);

    // The files the run will write, in order (absolute paths).
    void expect(const QStringList& files) { m_expected = files; }
    // The IPTC of the file (an absolute path); a file ExifTool cannot read counts as one without IPTC.
    StoredIptc iptcOf(const QString& file);

  private:
    QStringList filesToReadWith(const QString& file) const;
    void read(const QStringList& files);

    QString m_exiftool;
    platform::Shell& m_shell;
    QStringList m_expected;
    QHash<QString, StoredIptc> m_known;
};

} // namespace batch
