// The AppTexts getters, one for each line of the text table.
#include "texts/AppTexts.h"
#include "texts/TextLookup.h"

#define KST_TEXT(name, english)                                                                              \
    QString AppTexts::name(const QString& language) {                                                        \
        return texts::lookup("App." #name, english, language);                                               \
    }
#include "texts/TextTable.inc"
#undef KST_TEXT
