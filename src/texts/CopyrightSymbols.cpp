/*
 * Spells out three symbols in a copy of the text, replacing each occurrence and leaving the
 * caller's string unchanged.
 */
#include "texts/CopyrightSymbols.h"

namespace texts {

QString writeOutCopyrightSymbols(const QString& copyright) {
    QString text = copyright;
    text.replace(QChar(0x00A9), QStringLiteral("Copyright (c)"));
    text.replace(QChar(0x00AE), QStringLiteral("Registered Trademark (r)"));
    text.replace(QChar(0x2122), QStringLiteral("Trademark (tm)"));
    return text;
}

} // namespace texts
