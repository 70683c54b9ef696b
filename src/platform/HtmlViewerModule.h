#pragma once

#include "platform/HtmlViewer.h"

#include <QString>

namespace platform {

// A viewer that comes in a module of its own, a shared library loaded only when the first viewer is
// made, so that a program that shows no page never loads a web engine. The module exports one plain C
// function of this type under the name kHtmlViewerModuleEntry; productToken ("Kestrola/10.9") goes at
// the end of the viewer's user agent. The module brings no copy of the program's code: it uses the
// program's own (platform::HtmlViewer above all), which the program exports.
using HtmlViewerModuleEntry = HtmlViewer* (*)(QWidget* parent, const QString& productToken);
inline constexpr char kHtmlViewerModuleEntry[] = "kestrola_make_html_viewer";

// Loads the module at path, for good: a web engine cannot be unloaded. Its entry, or nullptr with the
// reason in error.
HtmlViewerModuleEntry loadHtmlViewerModule(const QString& path, QString& error);

} // namespace platform
