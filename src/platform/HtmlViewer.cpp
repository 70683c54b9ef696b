/*
 * Supplies the viewers behind the HtmlViewer interface. makeHtmlViewer asks the installed maker
 * and falls back to a blank viewer, which also serves, with a message, as the unavailable one. The
 * base class announces the first showing, and enclosingHtmlViewer walks up the parents from a
 * control.
 */
#include "platform/HtmlViewer.h"

#include <QTimer>

namespace platform {

namespace {

class BlankHtmlViewer : public HtmlViewer {
  public:
    // An empty loadError makes LoadURL do nothing at all; otherwise each call leads to one Error
    // signal.
    BlankHtmlViewer(QWidget* parent, const QString& loadError) : HtmlViewer(parent), m_loadError(loadError) {}

    // Reported once the caller's handler has returned, as a page's load error would be.
    void LoadURL(const QUrl&) override {
        if (!m_loadError.isEmpty())
            QTimer::singleShot(0, this, [this] { emit Error(m_loadError); });
    }
    QString EvaluateJavaScript(const QString&, int) override { return {}; }
    void Cut() override {}
    void Copy() override {}
    void Paste() override {}
    void Delete() override {}
    void SelectAll() override {}

  private:
    QString m_loadError;
};

// Built on first use, so it can be called whatever the order in which static objects are
// initialised.
HtmlViewerMaker& makerSlot() {
    static HtmlViewerMaker maker;
    return maker;
}

} // namespace

void HtmlViewer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events come again after each hiding. The flag is set before the signal, so a slot that
    // causes another show event does not raise Opening twice.
    if (!m_opened) {
        m_opened = true;
        emit Opening();
    }
}

HtmlViewer* enclosingHtmlViewer(QWidget* control) {
    for (QWidget* widget = control; widget; widget = widget->parentWidget())
        if (auto* viewer = qobject_cast<HtmlViewer*>(widget))
            return viewer;
    return nullptr;
}

void installHtmlViewerMaker(HtmlViewerMaker maker) {
    makerSlot() = std::move(maker);
}

HtmlViewer* makeHtmlViewer(QWidget* parent) {
    if (makerSlot())
        return makerSlot()(parent);
    return new BlankHtmlViewer(parent, QString());
}

HtmlViewer* makeUnavailableHtmlViewer(QWidget* parent, const QString& message) {
    return new BlankHtmlViewer(parent, message);
}

} // namespace platform
