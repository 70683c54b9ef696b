#pragma once

#include <QUrl>
#include <QWebEnginePage>

// A web page that stays what it was loaded as: it opens no windows, navigates nowhere but within
// its own origin (for a page from disk: within its own file), gets no permission it asks for and
// has no bridge into the program.
class ConfinedPage : public QWebEnginePage {
    Q_OBJECT
  public:
    ConfinedPage(QWebEngineProfile* profile, QObject* parent);

    // The page that the program loads next; navigation must stay at its origin.
    void setHome(const QUrl& home) { m_home = home; }
    static bool isSameOrigin(const QUrl& home, const QUrl& target);

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

  private:
    void denyRequests();
    QUrl m_home;
};
