#include "mainwindow/LensNumbers.h"

#include "platform/KeyText.h"

#include <QRegularExpression>

namespace lensnumber {

namespace {

constexpr int MostCharactersBeforeTheKey = 4;

bool isContent(const QString& key, const QString& text) {
    if (key.size() != 1)
        return false;
    const QChar c = key.at(0);
    if (c >= u'0' && c <= u'9')
        return true;
    return (c == u'.' || c == u',') && !text.contains(u'.');
}

bool isEditingKey(const QString& key) {
    if (key.size() != 1)
        return false;
    const char16_t code = key.at(0).unicode();
    return code == keytext::Backspace || code == keytext::Tab || (code >= 28 && code <= 31) ||
           code == keytext::Delete;
}

bool isEnterOrReturn(const QString& key) {
    return key == QChar(keytext::Enter) || key == QChar(keytext::Return);
}

} // namespace

QString clean(const QString& text) {
    static const QRegularExpression unwanted(QStringLiteral("\\.(?![^.]+$)|[^0-9.]"));
    QString result = text;
    return result.remove(unwanted);
}

KeyVerdict filterKey(const QString& fieldText, const QString& key) {
    QString text = fieldText.trimmed();
    if (isContent(key, text)) {
        if (text.size() > MostCharactersBeforeTheKey)
            text.truncate(MostCharactersBeforeTheKey);
        text.replace(u',', u'.');
        return {text, false, false};
    }
    if (isEnterOrReturn(key))
        return {text, false, false};
    return {text, !isEditingKey(key), true};
}

} // namespace lensnumber
