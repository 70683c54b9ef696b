#include "texts/TextLookup.h"

#include "app/App.h"

#include <QCoreApplication>

namespace texts {

QString lookup(const char* key, const char* englishDefault, const QString& language) {
    Q_UNUSED(language);
    const QString translated = QCoreApplication::translate("App", key);
    if (translated.isEmpty() || translated == QLatin1String(key))
        return QString::fromUtf8(englishDefault);
    return translated;
}

} // namespace texts

#define KST_TEXT(name, english)                                                                              \
    QString App::name(const QString& language) {                                                             \
        return texts::lookup("App." #name, english, language);                                               \
    }
#include "texts/TextTable.inc"
#undef KST_TEXT
