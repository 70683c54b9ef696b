/*
 * Finds the user's standard folders, with the home folder as the fallback, and shortens paths for
 * display.
 */
#include "platform/Folders.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

QString preferencesFolder() {
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value is ignored like an unset one; it would depend on the current directory.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        folder = QDir::homePath() + QStringLiteral("/.config");
    QDir().mkpath(folder);
    return QDir::cleanPath(folder);
}

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return QDir::cleanPath(documents);
    return QDir::homePath();
}

QString preferencesFile(const QString& name) {
    return preferencesFolder() + u'/' + name;
}

QString shortenedForDisplay(const QString& path) {
    // The trailing slash keeps "/home/u2" from matching "/home/u". With that home, "/home/u/a.txt"
    // becomes "~/a.txt"; a home of "/" gives "//", two characters, and shortens nothing.
    const QString home = QDir::homePath() + u'/';
    if (home.size() > 2 && path.startsWith(home))
        return QStringLiteral("~/") + path.mid(home.size());
    return path;
}

} // namespace platform
