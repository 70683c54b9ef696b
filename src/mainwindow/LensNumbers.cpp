/*
 * Judges one key typed into a lens number field and strips a text down to a decimal number.
 * filterKey changes no field: it works on copies and returns the text, the selection and two
 * flags. It first carries the selection over to the trimmed text, then tests for content, for
 * Enter or Return and last for editing keys.
 */
#include "mainwindow/LensNumbers.h"

#include "platform/KeyText.h"

#include <QRegularExpression>
#include <algorithm>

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

// The same characters selected once the blanks around the text are trimmed off.
Selection onTrimmedText(const QString& text, const QString& trimmed, Selection selection) {
    int leading = 0;
    while (leading < text.size() && text.at(leading).isSpace())
        ++leading;
    // Positions in the trimmed blanks move to the nearest edge: in "  50 ", start 1 and length 3
    // become start 0 and end 4 - 2 = 2, so both digits stay selected.
    const auto onTrimmed = [&](int position) {
        return std::clamp(position - leading, 0, int(trimmed.size()));
    };
    const int start = onTrimmed(selection.start);
    return {start, onTrimmed(selection.start + selection.length) - start};
}

} // namespace

QString clean(const QString& text) {
    static const QRegularExpression unwanted(QStringLiteral("\\.(?![^.]+$)|[^0-9.]"));
    QString result = text;
    return result.remove(unwanted);
}

KeyVerdict filterKey(const QString& fieldText, const QString& key, Selection selection) {
    const QString text = fieldText.trimmed();
    const Selection selected = onTrimmedText(fieldText, text, selection);
    // A copy is cut, because the later returns hand back the text with its selected characters
    // still in it.
    QString rest = QString(text).remove(selected.start, selected.length);
    if (isContent(key, rest)) {
        int insertAt = selection.length > 0 ? selected.start : int(rest.size());
        // With "12345" and no selection, rest becomes "1234" and insertAt drops from 5 to 4, so
        // the key lands as the fifth character.
        if (rest.size() > MostCharactersBeforeTheKey) {
            rest.truncate(MostCharactersBeforeTheKey);
            insertAt = std::min(insertAt, MostCharactersBeforeTheKey);
        }
        rest.replace(u',', u'.');
        return {rest, {insertAt, 0}, false, false};
    }
    if (isEnterOrReturn(key))
        return {text, {int(text.size()), 0}, false, false};
    return {text, selected, !isEditingKey(key), true};
}

} // namespace lensnumber
