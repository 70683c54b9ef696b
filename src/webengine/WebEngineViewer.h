#pragma once

#include "platform/HtmlViewer.h"

class ConfinedPage;
class QWebEngineLoadingInfo;
class QWebEngineProfile;
class QWebEngineView;

// The web engine's viewer. Each viewer has its own private profile (nothing is kept on disk) and
// shows its page confined (see ConfinedPage). productToken ("Kestrola/10.9") ends its user agent.
class WebEngineViewer : public platform::HtmlViewer {
    Q_OBJECT
  public:
    WebEngineViewer(QWidget* parent, const QString& productToken);
    ~WebEngineViewer() override;

    void LoadURL(const QUrl& address) override;
    QString EvaluateJavaScript(const QString& script, int timeoutMs) override;
    void Cut() override;
    void Copy() override;
    void Paste() override;
    void Delete() override;
    void SelectAll() override;

    QWebEngineProfile* profile() const { return m_profile; }
    QWebEngineView* view() const { return m_view; }

  private:
    void reportFailure(const QWebEngineLoadingInfo& loading);

    QWebEngineProfile* m_profile = nullptr;
    ConfinedPage* m_page = nullptr;
    QWebEngineView* m_view = nullptr;
};
