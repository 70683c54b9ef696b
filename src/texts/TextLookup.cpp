/*
 * Sends each text request through one replaceable function kept for the whole process. It starts
 * as translatedOrDefault; lookup() calls whichever function is in place, and setLookupFunction()
 * swaps it.
 */
#include "texts/TextLookup.h"

#include <QCoreApplication>
#include <utility>

namespace texts {

namespace {
LookupFunction& currentLookup() {
    static LookupFunction function = translatedOrDefault;
    return function;
}
} // namespace

QString lookup(const char* key, const char* englishDefault, const QString& language) {
    return currentLookup()(QString::fromLatin1(key), QString::fromUtf8(englishDefault), language);
}

QString translatedOrDefault(const QString& key, const QString& englishDefault, const QString& language) {
    Q_UNUSED(language);
    const QByteArray source = key.toUtf8();
    const QString translated = QCoreApplication::translate("App", source.constData());
    // Without a translation Qt hands the source text, here the key, back.
    if (translated.isEmpty() || translated == key)
        return englishDefault;
    return translated;
}

LookupFunction setLookupFunction(LookupFunction function) {
    // Calling an empty std::function throws, so the default takes its place. The caller can hand
    // the returned function back later to undo the swap.
    if (!function)
        function = translatedOrDefault;
    return std::exchange(currentLookup(), std::move(function));
}

} // namespace texts
