#include "platform/HtmlViewer.h"

namespace platform {

namespace {

class BlankHtmlViewer : public HtmlViewer {
  public:
    using HtmlViewer::HtmlViewer;
    void LoadURL(const QUrl&) override {}
    QString EvaluateJavaScript(const QString&, int) override { return {}; }
    void Cut() override {}
    void Copy() override {}
    void Paste() override {}
    void Delete() override {}
    void SelectAll() override {}
};

HtmlViewerMaker& makerSlot() {
    static HtmlViewerMaker maker;
    return maker;
}

} // namespace

void HtmlViewer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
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
    return new BlankHtmlViewer(parent);
}

} // namespace platform
