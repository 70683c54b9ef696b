#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

namespace platform {

// A control that shows a web page. The program talks to pages only through this interface, so the
// dialogs that show one are tested with a stand-in; the program installs a maker at start that takes
// the web engine's viewer from its module once the first viewer is made (see installHtmlViewerMaker
// and HtmlViewerModule.h).
class HtmlViewer : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;

    virtual void LoadURL(const QUrl& address) = 0;
    // Runs a script in the shown page and waits for its value, at most timeoutMs. The value as text;
    // empty when the page gives none (no page shown, an undefined name, a failing script) or none came
    // in time. User input waits meanwhile.
    virtual QString EvaluateJavaScript(const QString& script, int timeoutMs) = 0;

    // The Edit menu's commands on the shown page.
    virtual void Cut() = 0;
    virtual void Copy() = 0;
    virtual void Paste() = 0;
    // Deletes the page's selection; nothing when none is.
    virtual void Delete() = 0;
    virtual void SelectAll() = 0;

  signals:
    // Once, when the viewer is first shown with its window.
    void Opening();
    // The page could not be loaded; the message is plain text.
    void Error(const QString& message);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool m_opened = false;
};

// The viewer that encloses a control (or is the control); nullptr when there is none.
HtmlViewer* enclosingHtmlViewer(QWidget* control);

// Makes the viewers for every window that shows a web page. Without an installed maker a viewer
// shows an empty area and evaluates every script to empty text.
using HtmlViewerMaker = std::function<HtmlViewer*(QWidget* parent)>;
void installHtmlViewerMaker(HtmlViewerMaker maker);
HtmlViewer* makeHtmlViewer(QWidget* parent);

// A viewer that shows nothing, evaluates every script to empty text and reports `message` as the error
// of each page it is asked to load: what a window shows when no viewer can be made.
HtmlViewer* makeUnavailableHtmlViewer(QWidget* parent, const QString& message);

} // namespace platform
