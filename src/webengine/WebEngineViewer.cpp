#include "webengine/WebEngineViewer.h"

#include "webengine/ConfinedPage.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <memory>

namespace {

// Chromium's code for a load that gave way to another one; that is no error to show.
constexpr int kLoadAborted = -3;

QString valueAsText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return value.toString();
    default:
        return {}; // undefined, null, objects and lists
    }
}

} // namespace

WebEngineViewer::WebEngineViewer(QWidget* parent, const QString& productToken) : HtmlViewer(parent) {
    m_profile = new QWebEngineProfile(this); // off the record: no cache, cookies or storage on disk
    m_profile->setHttpUserAgent(m_profile->httpUserAgent() + u' ' + productToken);
    m_page = new ConfinedPage(m_profile, this);
    m_view = new QWebEngineView(this);
    m_view->setPage(m_page);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    setFocusProxy(m_view);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    connect(m_page, &QWebEnginePage::loadingChanged, this,
            [this](const QWebEngineLoadingInfo& loading) { reportFailure(loading); });
}

WebEngineViewer::~WebEngineViewer() {
    // The engine wants the page gone before its profile.
    delete m_view;
    delete m_page;
    delete m_profile;
}

void WebEngineViewer::reportFailure(const QWebEngineLoadingInfo& loading) {
    if (loading.status() != QWebEngineLoadingInfo::LoadFailedStatus || loading.errorCode() == kLoadAborted)
        return;
    // Shown once the engine's own call has returned: the message waits for the user.
    const QString message = loading.errorString();
    QTimer::singleShot(0, this, [this, message] { emit Error(message); });
}

void WebEngineViewer::LoadURL(const QUrl& address) {
    m_page->setHome(address);
    m_view->load(address);
}

QString WebEngineViewer::EvaluateJavaScript(const QString& script, int timeoutMs) {
    // The answer may come after the time-out, when this call is long gone.
    struct Answer {
        QEventLoop loop;
        QVariant value;
        bool came = false;
    };
    auto answer = std::make_shared<Answer>();
    m_page->runJavaScript(script, [answer](const QVariant& value) {
        answer->value = value;
        answer->came = true;
        answer->loop.quit();
    });
    if (!answer->came) {
        QTimer::singleShot(timeoutMs, &answer->loop, &QEventLoop::quit);
        answer->loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return answer->came ? valueAsText(answer->value) : QString();
}

void WebEngineViewer::Cut() {
    m_page->triggerAction(QWebEnginePage::Cut);
}
void WebEngineViewer::Copy() {
    m_page->triggerAction(QWebEnginePage::Copy);
}
void WebEngineViewer::Paste() {
    m_page->triggerAction(QWebEnginePage::Paste);
}
// The engine has no action for the page's delete command, so the page is asked for it. Only a
// selected range is deleted: on a bare caret the command would take the character before it. The
// script runs beside the page's own, which cannot change what it calls.
void WebEngineViewer::Delete() {
    m_page->runJavaScript(QStringLiteral("(function () {"
                                         " var field = document.activeElement;"
                                         " var ranged = field && typeof field.selectionStart === 'number'"
                                         " ? field.selectionStart !== field.selectionEnd"
                                         " : !document.getSelection().isCollapsed;"
                                         " if (ranged) document.execCommand('delete');"
                                         "})()"),
                          QWebEngineScript::ApplicationWorld);
}
void WebEngineViewer::SelectAll() {
    m_page->triggerAction(QWebEnginePage::SelectAll);
}
