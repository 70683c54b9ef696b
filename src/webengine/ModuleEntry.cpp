// The module's one entry, which the program looks up by name once it has loaded the module (see
// platform/HtmlViewerModule.h).
#include "platform/HtmlViewerModule.h"
#include "webengine/WebEngineSetup.h"
#include "webengine/WebEngineViewer.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <iostream>
#include <type_traits>
#include <unistd.h>

// The engine's own set-up, which Qt WebEngine runs by itself when the application object is made in
// a program that links it: it makes the OpenGL context that the engine shares with its views. Loaded
// later, the engine leaves it to its user; without it the first view crashes. Asked for here, after the
// application object exists (Qt warns that this is late, and does it), that context, with its threads
// and memory, is made only when the map is first opened.
extern "C" Q_DECL_EXPORT platform::HtmlViewer* kestrola_make_html_viewer(QWidget* parent,
                                                                         const QString& productToken) {
    // Before the engine's first object, which starts the engine.
    static const bool engineReady = [] {
        webengine::switchSandboxOffForRoot(geteuid() == 0, std::cerr);
        QtWebEngineQuick::initialize();
        return true;
    }();
    Q_UNUSED(engineReady);
    return new WebEngineViewer(parent, productToken);
}

static_assert(std::is_same_v<decltype(&kestrola_make_html_viewer), platform::HtmlViewerModuleEntry>);
