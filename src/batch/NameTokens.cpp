/*
 * Finds the part's row in kNameTokens and puts "%" before its letter.
 */
#include "batch/NameTokens.h"

namespace batch {

QString nameToken(NamePart part) {
    for (const NameToken& token : kNameTokens) {
        if (token.part == part)
            return QString(u'%') + QChar(token.letter);
    }
    return {};
}

} // namespace batch
