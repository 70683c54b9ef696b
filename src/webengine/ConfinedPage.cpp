/*
 * Holds a web page down in three ways: the constructor switches engine features off,
 * denyRequests() refuses what the page may still ask for, and the overrides turn away navigation,
 * windows and dialogs. Navigation is measured against m_home, so setHome() must come before the
 * load; with no home set, every target is refused.
 */
#include "webengine/ConfinedPage.h"

#include "webengine/SameOrigin.h"

#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineSettings>

ConfinedPage::ConfinedPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
    // These are the page's own settings, so other pages of the same profile keep theirs.
    QWebEngineSettings* rules = settings();
    rules->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    rules->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    rules->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    rules->setAttribute(QWebEngineSettings::AllowWindowActivationFromJavaScript, false);
    rules->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    rules->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    rules->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    rules->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    // Here true is the stricter value: WebRTC is kept to public network addresses and leaves local
    // ones out.
    rules->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
    rules->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    rules->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    rules->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    // The bundled page reads its own files from disk and shows the map's tiles; its content security
    // policy names the only hosts it may reach.
    rules->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    rules->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    denyRequests();
}

void ConfinedPage::denyRequests() {
    // The engine hands these requests over as signals and leaves the decision to the program, so
    // each is answered with a refusal at once.
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
    connect(this, &QWebEnginePage::fullScreenRequested, this,
            [](QWebEngineFullScreenRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
}

bool ConfinedPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
    // The main-frame flag is ignored, so embedded frames are held to the home origin as well.
    return webengine::isSameOrigin(m_home, url);
}

QWebEnginePage* ConfinedPage::createWindow(WebWindowType) {
    // Without a page to load into, the engine opens no window.
    return nullptr;
}

void ConfinedPage::javaScriptAlert(const QUrl&, const QString&) {}

// The page's script sees the same answer as if the user had pressed Cancel.
bool ConfinedPage::javaScriptConfirm(const QUrl&, const QString&) {
    return false;
}

bool ConfinedPage::javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) {
    return false;
}

// An empty list counts as no file chosen.
QStringList ConfinedPage::chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) {
    return {};
}
