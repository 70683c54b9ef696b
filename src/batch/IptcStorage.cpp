#include "batch/IptcStorage.h"

#include "batch/ArgumentText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace batch {

namespace {

// Every text value of a tag: a list tag gives several.
QStringList textsOf(const QJsonValue& value) {
    if (value.isString())
        return {value.toString()};
    QStringList texts;
    for (const QJsonValue& item : value.toArray())
        if (item.isString())
            texts << item.toString();
    return texts;
}

} // namespace

IptcStorage iptcStorageOf(const QJsonObject& iptcTags) {
    const QJsonValue marker = iptcTags.value(QStringLiteral("CodedCharacterSet"));
    if (!marker.isUndefined())
        return marker.toString() == QStringLiteral("UTF8") ? IptcStorage::MarkedUtf8 : IptcStorage::Latin;
    bool beyondAscii = false;
    for (auto tag = iptcTags.begin(); tag != iptcTags.end(); ++tag) {
        if (tag.key() == QStringLiteral("SourceFile"))
            continue;
        for (const QString& text : textsOf(tag.value())) {
            if (text.startsWith(QStringLiteral("base64:")))
                return IptcStorage::Latin;
            beyondAscii = beyondAscii || !std::all_of(text.begin(), text.end(), isAscii);
        }
    }
    return beyondAscii ? IptcStorage::UnmarkedUtf8 : IptcStorage::Plain;
}

IptcStorageReader::IptcStorageReader(const QString& exiftool, platform::Shell& shell)
    : m_exiftool(exiftool), m_shell(shell) {}

IptcStorage IptcStorageReader::storageOf(const QString& file) {
    if (!m_known.contains(file))
        read(filesToReadWith(file));
    return m_known.value(file, IptcStorage::Plain);
}

QStringList IptcStorageReader::filesToReadWith(const QString& file) const {
    QStringList files{file};
    for (qsizetype index = m_expected.indexOf(file) + 1;
         index > 0 && index < m_expected.size() && files.size() < kFilesPerRead; ++index)
        if (!m_known.contains(m_expected[index]) && !files.contains(m_expected[index]))
            files << m_expected[index];
    return files;
}

void IptcStorageReader::read(const QStringList& files) {
    // Binary IPTC (a preview picture) would read as base64 like text that is no UTF-8.
    const QStringList arguments = QStringList{QStringLiteral("-j"),
                                              QStringLiteral("-b"),
                                              QStringLiteral("-fast2"),
                                              QStringLiteral("-charset"),
                                              QStringLiteral("iptc=UTF8"),
                                              QStringLiteral("-IPTC:all"),
                                              QStringLiteral("--IPTC:ObjectPreviewData")} +
                                  files;
    // Only the standard output is the JSON; the caller's setting is given back.
    const bool merged = m_shell.mergesErrorOutput();
    m_shell.setMergeErrorOutput(false);
    m_shell.execute(m_exiftool, arguments);
    m_shell.setMergeErrorOutput(merged);
    for (const QJsonValue& entry : QJsonDocument::fromJson(m_shell.result().toUtf8()).array()) {
        const QJsonObject tags = entry.toObject();
        m_known.insert(tags.value(QStringLiteral("SourceFile")).toString(), iptcStorageOf(tags));
    }
    // A file ExifTool could not read is not asked again; the others are read with their own turn.
    if (!m_known.contains(files.first()))
        m_known.insert(files.first(), IptcStorage::Plain);
}

} // namespace batch
