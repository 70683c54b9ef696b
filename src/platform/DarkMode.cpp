/*
 * Tells a dark appearance from a light one: the environment variable decides first, in any letter
 * case, and otherwise a window background darker than its text means dark.
 */
#include "platform/DarkMode.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

bool isDarkMode() {
    const QString forced = qEnvironmentVariable("KESTROLA_APPEARANCE").toLower();
    if (forced == QStringLiteral("dark"))
        return true;
    if (forced == QStringLiteral("light"))
        return false;
    const QPalette palette = QGuiApplication::palette();
    // Reached when the variable is unset or holds another value; equal lightness counts as light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

} // namespace platform
