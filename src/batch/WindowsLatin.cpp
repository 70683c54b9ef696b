#include "batch/WindowsLatin.h"

#include <algorithm>
#include <iterator>

namespace batch {

namespace {

// The characters of the bytes 0x80 to 0x9F; the rest of Windows Latin-1 is ISO Latin-1. The five
// unassigned bytes keep their control characters.
constexpr char16_t kHighControlRange[32] = {
    u'€', 0x81, u'‚', u'ƒ', u'„', u'…', u'†', u'‡', u'ˆ', u'‰', u'Š', u'‹', u'Œ', 0x8D, u'Ž', 0x8F,
    0x90, u'‘', u'’', u'“', u'”', u'•', u'–', u'—', u'˜', u'™', u'š', u'›', u'œ', 0x9D, u'ž', u'Ÿ',
};

} // namespace

bool isWindowsLatin(QChar c) {
    const char16_t code = c.unicode();
    if (code <= 0xFF)
        return code < 0x80 || code >= 0xA0;
    return std::find(std::begin(kHighControlRange), std::end(kHighControlRange), code) !=
           std::end(kHighControlRange);
}

bool isIsoLatin(QChar c) {
    const char16_t code = c.unicode();
    return code < 0x80 || (code >= 0xA0 && code <= 0xFF);
}

QString fromWindowsLatin(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        text += code >= 0x80 && code < 0xA0 ? QChar(kHighControlRange[code - 0x80]) : QChar(code);
    }
    return text;
}

} // namespace batch
