#include "app/App.h"
#include "app/AppWindows.h"
#include "batch/KeywordUtils.h"

void App::arrangeKeywords() {
    AppWindows& windows = appWindows();
    windows.setKeywords(convertKeywords(windows.keywords()));
    // Typed keywords are meant to be written, so they no longer go together with removing them all.
    if (!windows.keywords().isEmpty())
        windows.setRemoveKeywords(false);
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
