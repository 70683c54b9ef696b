#include "app/PreferencesLine.h"

#include "platform/ControlCharacters.h"
#include "platform/PresetEntry.h"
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

// Of the control characters, a line keeps only the tab, which a comment may hold and which breaks no
// line, and the preset field separator, which joins the fields of a preset entry and takes part in a
// joiner within a recent value.
QString withoutControls(const QString& text) {
    static const QString kept = QStringLiteral("\t") + presets::FieldSeparator;
    return platform::controlsAsBlanks(text, kept);
}

} // namespace

QString stored(const QString& value) {
    const QString line = withoutControls(platform::lineBreaksAsBlanks(value));
    return needsGuard(line) ? guard + line : line;
}

QString read(const QString& line) {
    const QString value = withoutControls(line);
    return value.startsWith(guard) && needsGuard(QStringView(value).mid(1)) ? value.mid(1) : value;
}

} // namespace preferencesline
