#include "dialogs/MapViewerModule.h"

#include "app/App.h"
#include "platform/HtmlViewerModule.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace mapviewer {

namespace {

platform::OverridableValue<QString>& modulePathOverride() {
    static platform::OverridableValue<QString> path{QString()};
    return path;
}

} // namespace

QString modulePath() {
    if (!modulePathOverride().value().isEmpty())
        return modulePathOverride().value();
    return modulePathBeside(QCoreApplication::applicationDirPath());
}

QString modulePathBeside(const QString& programFolder) {
    const QString name = QLatin1String(kModuleFileName);
    const QStringList candidates = {programFolder + u'/' + name,
                                    programFolder + QStringLiteral("/../lib/kestrola/") + name};
    for (const QString& path : candidates)
        if (QFileInfo::exists(path))
            return QFileInfo(path).canonicalFilePath();
    return candidates.first();
}

platform::ScopedOverride<QString> overrideModulePathForTesting(const QString& path) {
    return {modulePathOverride(), path};
}

platform::HtmlViewer* makeModuleViewer(QWidget* parent) {
    // Loaded again for each viewer: a module once loaded stays, and loading it anew is only a look-up.
    QString error;
    const platform::HtmlViewerModuleEntry entry = platform::loadHtmlViewerModule(modulePath(), error);
    if (!entry)
        return platform::makeUnavailableHtmlViewer(parent, App::ltErrMapViewer().arg(error));
    return entry(parent, QStringLiteral("Kestrola/") + App::ShortVersion());
}

void installModuleViewer() {
    platform::installHtmlViewerMaker(makeModuleViewer);
}

} // namespace mapviewer
