/*
 * Recognises control characters by their Unicode category and replaces them one for one, so the
 * text keeps its length.
 */
#include "platform/ControlCharacters.h"

namespace platform {

bool isControl(QChar c) {
    return c.category() == QChar::Other_Control;
}

QString controlsAsBlanks(const QString& text, QStringView kept) {
    QString result = text;
    for (QChar& c : result) {
        if (isControl(c) && !kept.contains(c))
            c = u' ';
    }
    return result;
}

} // namespace platform
