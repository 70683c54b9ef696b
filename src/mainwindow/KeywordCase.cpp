/*
 * Rewrites keyword text in title or small letters by the default locale's rules.
 */
#include "mainwindow/KeywordCase.h"

#include <QLocale>

namespace keywordcase {

namespace {

bool continuesWord(QChar previous) {
    return previous.isLetterOrNumber() || previous == u'\'' || previous == QChar(0x2019);
}

} // namespace

QString titleCase(const QString& text) {
    const QLocale locale;
    QString result;
    result.reserve(text.size());
    // Starts as the null character, which continues no word, so a leading letter becomes a
    // capital: "o'neil 3rd" gives "O'neil 3rd".
    QChar previous;
    for (const QChar c : text) {
        const bool startsWord = c.isLetterOrNumber() && !continuesWord(previous);
        result += startsWord ? locale.toUpper(QString(c)) : locale.toLower(QString(c));
        previous = c;
    }
    return result;
}

QString lowerCase(const QString& text) {
    return QLocale().toLower(text);
}

} // namespace keywordcase
