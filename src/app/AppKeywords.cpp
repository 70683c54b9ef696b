#include "app/App.h"

void App::arrangeKeywords() {}
QString App::convertKeywords(const QString& text) {
    return text;
}
QString App::sortKeywords(const QString& text) {
    return text;
}
QString App::splitKeywords(const QString& text, const QString&) {
    return text;
}
