#include "support/FakeTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fake_tools {

bool writeScript(const QString& path, const QByteArray& body) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray script = "#!/bin/sh\n" + body;
    if (file.write(script) != script.size())
        return false;
    file.close();
    return file.setPermissions(file.permissions() | QFile::ExeOwner);
}

QString warningLine() {
    return QStringLiteral("perl: warning: Setting locale failed.");
}

QByteArray warningThen(const QByteArray& body) {
    return "echo '" + warningLine().toUtf8() + "' >&2\n" + body;
}

QByteArray warningThenExiftool() {
    return warningThen("exec /usr/bin/exiftool \"$@\"\n");
}

bool writeQuickTagListing(const QString& folder) {
    return writeScript(folder + QStringLiteral("/exiftool"),
                       "printf 'Writable tags:\\n Artist Copyright\\n'\n");
}

} // namespace fake_tools
