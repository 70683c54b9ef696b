#include "app/App.h"
#include "batch/KeywordUtils.h"
#include "mainwindow/Window1.h"

#include <QCheckBox>
#include <QPlainTextEdit>

void App::arrangeKeywords() {
    Window1* window = Window1Instance();
    window->EditKeyword->setPlainText(convertKeywords(window->EditKeyword->toPlainText()));
    // Typed keywords are meant to be written, so they no longer go together with removing them all.
    if (!window->EditKeyword->toPlainText().isEmpty())
        window->CheckBoxRemove->setChecked(false);
}

QString App::convertKeywords(const QString& text) {
    return keywords::convert(text);
}

QString App::sortKeywords(const QString& text) {
    return keywords::sort(text);
}

QString App::splitKeywords(const QString& text, const QString& separator) {
    return keywords::split(text, separator);
}
