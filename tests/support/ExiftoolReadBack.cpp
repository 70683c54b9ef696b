#include "support/ExiftoolReadBack.h"

#include "platform/Shell.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace exiftool_readback {

::testing::AssertionResult writeTags(const QString& path, const QStringList& assignments) {
    platform::Shell shell;
    shell.setTimeOut(30000);
    shell.execute(QStringLiteral("/usr/bin/exiftool"), QStringList{QStringLiteral("-q"), QStringLiteral("-q"),
                                                                   QStringLiteral("-overwrite_original")} +
                                                           assignments + QStringList{path});
    if (shell.errorCode() == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "exiftool: " << shell.result().toStdString();
}

QJsonObject readTags(const QString& path, const QStringList& extraArguments) {
    platform::Shell shell;
    shell.setTimeOut(30000);
    shell.setMergeErrorOutput(false);
    shell.execute(QStringLiteral("/usr/bin/exiftool"),
                  QStringList{QStringLiteral("-j"), QStringLiteral("-G1"), QStringLiteral("-a")} +
                      extraArguments + QStringList{path});
    const QJsonArray files = QJsonDocument::fromJson(shell.result().toUtf8()).array();
    return files.isEmpty() ? QJsonObject() : files.first().toObject();
}

} // namespace exiftool_readback

void PrintTo(const QJsonValue& value, std::ostream* out) {
    *out << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}
