/*
 * Writes small shell scripts that stand in for exiftool, and reads back the log that the sleeping
 * one keeps. All scripts go through writeScript(), which adds the interpreter line and the right
 * to execute.
 */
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
    // The count written is compared with the whole script, first line included, so a short write
    // counts as a failure.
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
    // The warning goes to the error output only, so what the body prints on standard output stays
    // unchanged.
    return "echo '" + warningLine().toUtf8() + "' >&2\n" + body;
}

QByteArray warningThenExiftool() {
    return warningThen("exec /usr/bin/exiftool \"$@\"\n");
}

bool writeSleepingExiftool(const QString& path, const QString& sleeps, double seconds) {
    const QByteArray log = " >> '" + sleeps.toUtf8() + "'\n";
    // %s%3N puts three digits of milliseconds right behind the seconds, which makes one number in
    // milliseconds.
    return writeScript(path, "date +'asleep %s%3N'" + log + "sleep " + QByteArray::number(seconds) +
                                 "\ndate +'awake %s%3N'" + log + "exec /usr/bin/exiftool \"$@\"\n");
}

QList<Stretch> endedSleeps(const QString& sleeps) {
    QFile file(sleeps);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Stretch> ended;
    // -1 means that no sleep is open. "asleep 100" and then "awake 350" give {100, 350}; a sleep
    // without its "awake" line is left out.
    qint64 began = -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 2)
            continue;
        if (words[0] == "asleep") {
            began = words[1].toLongLong();
        } else if (words[0] == "awake" && began >= 0) {
            ended << Stretch{began, words[1].toLongLong()};
            began = -1;
        }
    }
    return ended;
}

bool writeQuickTagListing(const QString& folder) {
    return writeScript(folder + QStringLiteral("/exiftool"),
                       "printf 'Writable tags:\\n Artist Copyright\\n'\n");
}

} // namespace fake_tools
