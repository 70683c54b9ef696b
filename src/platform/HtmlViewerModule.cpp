#include "platform/HtmlViewerModule.h"

#include <QLibrary>

namespace platform {

HtmlViewerModuleEntry loadHtmlViewerModule(const QString& path, QString& error) {
    QLibrary module(path);
    // Every symbol the module takes from the program is bound now: one missing fails here, not later.
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    if (!module.load()) {
        error = module.errorString();
        return nullptr;
    }
    auto entry = reinterpret_cast<HtmlViewerModuleEntry>(module.resolve(kHtmlViewerModuleEntry));
    if (!entry) // in the words of the system's own loader, as the load's errors are
        error = path + QStringLiteral(": undefined symbol: ") + QLatin1String(kHtmlViewerModuleEntry);
    return entry;
}

} // namespace platform
