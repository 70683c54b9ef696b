// The App::lt... getters, one for each line of the text table.
#include "app/App.h"
#include "texts/TextLookup.h"

#define KST_TEXT(name, english)                                                                              \
    QString App::name(const QString& language) {                                                             \
        return texts::lookup("App." #name, english, language);                                               \
    }
#include "texts/TextTable.inc"
#undef KST_TEXT
