#pragma once

#include <QUrl>
#include <QWebEnginePage>

// A web page that stays what it was loaded as: it opens no windows or dialogs, navigates nowhere but
// within its own origin (for a page from disk: within its own file), gets no permission it asks for
// and has no bridge into the program.
class ConfinedPage : public QWebEnginePage {
    Q_OBJECT
  public:
    ConfinedPage(QWebEngineProfile* profile, QObject* parent);

    // The page that the program loads next; navigation must stay at its origin.
    void setHome(const QUrl& home) { m_home = home; }

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    // The page shows no dialog of its own: no message or question box, and no file chooser.
    void javaScriptAlert(const QUrl& origin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& origin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& defaultValue,
                          QString* answer) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                            const QStringList& acceptedMimeTypes) override;

  private:
    void denyRequests();
    QUrl m_home;
};
