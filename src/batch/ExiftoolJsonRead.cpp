/*
 * Runs one ExifTool read and splits its JSON array into tag objects keyed by file path.
 */
#include "batch/ExiftoolJsonRead.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace batch {

QHash<QString, QJsonObject> readJsonOfFiles(platform::Shell& shell, const QString& exiftool,
                                            const QStringList& arguments) {
    const bool merged = shell.mergesErrorOutput();
    shell.setMergeErrorOutput(false);
    shell.execute(exiftool, arguments);
    shell.setMergeErrorOutput(merged);
    QHash<QString, QJsonObject> read;
    // Output that does not parse yields an empty array, hence an empty hash and no error.
    for (const QJsonValue& entry : QJsonDocument::fromJson(shell.result().toUtf8()).array()) {
        QJsonObject tags = entry.toObject();
        // insert takes tags by reference, so the stored copy lacks SourceFile whichever argument
        // is evaluated first.
        read.insert(tags.take(QStringLiteral("SourceFile")).toString(), tags);
    }
    return read;
}

} // namespace batch
