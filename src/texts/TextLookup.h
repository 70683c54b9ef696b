#pragma once

#include <QString>
#include <functional>

namespace texts {

// Answers a text lookup: the text stored under key in the given language (empty: the user's language),
// or the English default when there is none.
using LookupFunction =
    std::function<QString(const QString& key, const QString& englishDefault, const QString& language)>;

// What every App::lt... getter returns: the current lookup's answer, unchanged.
QString lookup(const char* key, const char* englishDefault, const QString& language);

// The program's lookup, through Qt's translators with the context "App" and the key as source text, so
// that two texts with the same English words can be translated apart. Qt answers in the language of the
// installed translators, whatever the language asked for; none ship, so every text stays English.
QString translatedOrDefault(const QString& key, const QString& englishDefault, const QString& language);

// Replaces the lookup (tests record what the getters ask for); an empty function restores
// translatedOrDefault. Returns the lookup that was in place.
LookupFunction setLookupFunction(LookupFunction function);

} // namespace texts
