#include "batch/IptcStorage.h"

#include "batch/ExiftoolJsonRead.h"
#include "batch/ListedFile.h"
#include "batch/WindowsLatin.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QStringDecoder>
#include <algorithm>

namespace batch {

namespace {

// The value's bytes, from the reader's filter.
QByteArray bytesOf(const QJsonValue& value) {
    return QByteArray::fromHex(value.toString().mid(1).toLatin1());
}

// Every value of a tag: a list tag gives several.
QList<QByteArray> valuesOf(const QJsonValue& tag) {
    if (!tag.isArray())
        return {bytesOf(tag)};
    QList<QByteArray> values;
    for (const QJsonValue& item : tag.toArray())
        values << bytesOf(item);
    return values;
}

bool isUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(bytes); // the decoder finds errors only while it decodes
    return !decoder.hasError();
}

bool isAsciiOnly(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return (byte & 0x80) == 0; });
}

// The marker as ExifTool shows it: "UTF8" for UTF-8, else its escape sequences ("ESC . A",
// "ESC ( B, ESC - A"); empty when the file has none.
QString markerOf(const QJsonObject& iptcTags) {
    const QJsonValue marker = iptcTags.value(QStringLiteral("CodedCharacterSet"));
    return marker.isUndefined() ? QString() : QString::fromUtf8(bytesOf(marker));
}

// A marker made of designations of ISO 8859-1 (to any of the four sets G0 to G3) and of ASCII,
// with at least one of ISO 8859-1.
bool marksIsoLatin(const QString& marker) {
    static const QStringList isoLatin{QStringLiteral("ESC , A"), QStringLiteral("ESC - A"),
                                      QStringLiteral("ESC . A"), QStringLiteral("ESC / A")};
    const QStringList designations = marker.split(QStringLiteral(", "));
    return std::any_of(designations.begin(), designations.end(),
                       [](const QString& designation) { return isoLatin.contains(designation); }) &&
           std::all_of(designations.begin(), designations.end(), [](const QString& designation) {
               return isoLatin.contains(designation) || designation == QStringLiteral("ESC ( B");
           });
}

IptcStorage markedForm(const QString& marker) {
    if (marker == QStringLiteral("UTF8"))
        return IptcStorage::MarkedUtf8;
    return marksIsoLatin(marker) ? IptcStorage::MarkedIsoLatin : IptcStorage::MarkedOther;
}

IptcStorage formOf(const QJsonObject& iptcTags) {
    const QString marker = markerOf(iptcTags);
    if (!marker.isEmpty())
        return markedForm(marker);
    bool beyondAscii = false;
    for (auto tag = iptcTags.begin(); tag != iptcTags.end(); ++tag) {
        for (const QByteArray& value : valuesOf(tag.value())) {
            if (!isUtf8(value))
                return IptcStorage::Latin;
            beyondAscii = beyondAscii || !isAsciiOnly(value);
        }
    }
    return beyondAscii ? IptcStorage::UnmarkedUtf8 : IptcStorage::Plain;
}

// ExifTool reads IPTC text as UTF-8 under the UTF-8 marker, and passes on the bytes as they are
// under a marker of a coding that it does not handle ("ESC %" but UTF-8's); else as Windows Latin-1,
// under any other marker too.
bool readsAsUtf8(const QString& marker) {
    return marker == QStringLiteral("UTF8") || marker.startsWith(QStringLiteral("ESC %"));
}

// A listed file whose place a folder, a pipe or a device has taken since the run began: ExifTool
// would read the folder's files, and a pipe or a device is never handed to it. Its own turn comes
// later and finds it so.
bool takenByAnotherKind(const QString& file) {
    const EntryState state = entryState(file);
    return state == EntryState::Folder || state == EntryState::NotRegularFile;
}

} // namespace

StoredIptc storedIptcOf(const QJsonObject& readTags) {
    static const QString iptcGroup = QStringLiteral("IPTC:");
    QJsonObject iptcTags;
    for (auto tag = readTags.begin(); tag != readTags.end(); ++tag)
        if (tag.key().startsWith(iptcGroup))
            iptcTags.insert(tag.key().mid(iptcGroup.size()), tag.value());
    StoredIptc stored{formOf(iptcTags)};
    const bool utf8 = readsAsUtf8(markerOf(iptcTags)) || stored.form == IptcStorage::UnmarkedUtf8;
    for (auto tag = iptcTags.begin(); tag != iptcTags.end(); ++tag) {
        QStringList& values = stored.values[tag.key()];
        for (const QByteArray& value : valuesOf(tag.value()))
            values << (utf8 ? QString::fromUtf8(value) : fromWindowsLatin(value));
    }
    if (const QJsonValue subject = readTags.value(QStringLiteral("XMP:Subject")); !subject.isUndefined())
        for (const QByteArray& value : valuesOf(subject))
            stored.subject << QString::fromUtf8(value);
    return stored;
}

bool iptcMayFollowImageData(const QString& path) {
    static const QStringList types{QStringLiteral("png"),  QStringLiteral("jng"), QStringLiteral("mng"),
                                   QStringLiteral("mov"),  QStringLiteral("qt"),  QStringLiteral("mqv"),
                                   QStringLiteral("moov"), QStringLiteral("mp4"), QStringLiteral("m4v")};
    static const QString backup = QStringLiteral("_original");
    QString extension = QFileInfo(path).suffix().toLower();
    if (extension.endsWith(backup))
        extension.chop(backup.size());
    return types.contains(extension);
}

IptcStorageReader::IptcStorageReader(const QString& exiftool, platform::Shell& shell)
    : m_exiftool(exiftool), m_shell(shell) {}

StoredIptc IptcStorageReader::iptcOf(const QString& file) {
    if (!m_known.contains(file))
        read(filesToReadWith(file));
    return m_known.value(file);
}

QStringList IptcStorageReader::filesToReadWith(const QString& file) const {
    const bool readToTheEnd = iptcMayFollowImageData(file);
    QStringList files{file};
    for (qsizetype index = m_expected.indexOf(file) + 1;
         index > 0 && index < m_expected.size() && files.size() < kFilesPerExiftoolRead; ++index) {
        const QString& next = m_expected[index];
        if (!m_known.contains(next) && !files.contains(next) &&
            iptcMayFollowImageData(next) == readToTheEnd && !takenByAnotherKind(next))
            files << next;
    }
    return files;
}

void IptcStorageReader::read(const QStringList& files) {
    QStringList arguments{QStringLiteral("-j"),       QStringLiteral("-G0"),
                          QStringLiteral("-charset"), QStringLiteral("iptc=UTF8"),
                          QStringLiteral("-api"),     QStringLiteral("Filter=$_=\"x\".unpack(\"H*\",$_)")};
    // The quick read skips maker notes, but stops at the image data of PNG and QuickTime files.
    if (!iptcMayFollowImageData(files.first()))
        arguments << QStringLiteral("-fast2");
    // A preview picture is no text and may be large.
    arguments << QStringLiteral("-IPTC:all") << QStringLiteral("--IPTC:ObjectPreviewData")
              << QStringLiteral("-XMP-dc:Subject") << files;
    const QHash<QString, QJsonObject> read = readJsonOfFiles(m_shell, m_exiftool, arguments);
    for (auto tags = read.begin(); tags != read.end(); ++tags)
        m_known.insert(tags.key(), storedIptcOf(tags.value()));
    // A file ExifTool could not read is not asked again; the others are read with their own turn.
    if (!m_known.contains(files.first()))
        m_known.insert(files.first(), StoredIptc{});
}

} // namespace batch
