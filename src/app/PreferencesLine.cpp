#include "app/PreferencesLine.h"

#include "platform/TextFile.h"

namespace preferencesline {

namespace {

constexpr QChar guard{char16_t(0x2060)};

// True for a text that the reader, after any leading joiners, would take for no value.
bool needsGuard(QStringView text) {
    while (text.startsWith(guard))
        text = text.mid(1);
    const bool blank = !text.isEmpty() && text.trimmed().isEmpty();
    return blank || text.startsWith(u'[');
}

} // namespace

QString stored(const QString& value) {
    const QString line = platform::lineBreaksAsBlanks(value);
    return needsGuard(line) ? guard + line : line;
}

QString read(const QString& line) {
    return line.startsWith(guard) && needsGuard(QStringView(line).mid(1)) ? line.mid(1) : line;
}

} // namespace preferencesline
