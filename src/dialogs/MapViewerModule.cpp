#include "dialogs/MapViewerModule.h"

#include "app/App.h"
#include "platform/HtmlViewerModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace mapviewer {

namespace {

platform::OverridableValue<QString>& modulePathOverride() {
    static platform::OverridableValue<QString> path{QString()};
    return path;
}

// Where the module is looked for, in that order.
QStringList modulePlacesBeside(const QString& programFolder) {
    const QString name = QLatin1String(kModuleFileName);
    return {QDir::cleanPath(programFolder + u'/' + name),
            QDir::cleanPath(programFolder + QStringLiteral("/../lib/kestrola/") + name)};
}

QStringList modulePlaces() {
    if (!modulePathOverride().value().isEmpty())
        return {modulePathOverride().value()};
    return modulePlacesBeside(QCoreApplication::applicationDirPath());
}

platform::HtmlViewer* makeUnavailableViewer(QWidget* parent, const QString& reason) {
    return platform::makeUnavailableHtmlViewer(parent, App::ltErrMapViewer().arg(reason));
}

} // namespace

QString modulePath() {
    if (!modulePathOverride().value().isEmpty())
        return modulePathOverride().value();
    return modulePathBeside(QCoreApplication::applicationDirPath());
}

QString modulePathBeside(const QString& programFolder) {
    const QStringList candidates = modulePlacesBeside(programFolder);
    for (const QString& path : candidates)
        if (QFileInfo::exists(path))
            return QFileInfo(path).canonicalFilePath();
    return candidates.first();
}

platform::ScopedOverride<QString> overrideModulePathForTesting(const QString& path) {
    return {modulePathOverride(), path};
}

platform::HtmlViewer* makeModuleViewer(QWidget* parent) {
    const QString path = modulePath();
    // The loader would name only the first place, and a folder of its own it looked in as well.
    if (!QFileInfo::exists(path))
        return makeUnavailableViewer(parent, App::ltErrMapViewerMissing().arg(modulePlaces().join(u'\n')));
    // Loaded again for each viewer: a module once loaded stays, and loading it anew is only a look-up.
    QString error;
    const platform::HtmlViewerModuleEntry entry = platform::loadHtmlViewerModule(path, error);
    if (!entry)
        return makeUnavailableViewer(parent, error);
    return entry(parent, QStringLiteral("Kestrola/") + App::ShortVersion());
}

void installModuleViewer() {
    platform::installHtmlViewerMaker(makeModuleViewer);
}

} // namespace mapviewer
