#pragma once

#include "platform/TestingOverride.h"

#include <QString>

class QWidget;
namespace platform {
class HtmlViewer;
}

// The map's viewer comes in a module of its own (src/webengine), loaded when the map is first opened,
// so that a start that never opens the map never loads the web engine. The module lies beside the
// program in the build, and in lib/kestrola of an installation (bin/kestrola, lib/kestrola and
// share/kestrola/map side by side).
namespace mapviewer {

inline constexpr char kModuleFileName[] = "libkestrola_webengine.so";

// The module's file: beside the program, else in lib/kestrola of its installation (the first that
// exists; the first when none does).
QString modulePath();
// The same for a program in programFolder.
QString modulePathBeside(const QString& programFolder);
platform::ScopedOverride<QString> overrideModulePathForTesting(const QString& path);

// A viewer from the module, loaded now if it is not yet. When the module cannot be loaded, a viewer
// that shows nothing and tells the user why as soon as it is asked to load the map: each place looked
// in when the module is in none, else the loader's reason.
platform::HtmlViewer* makeModuleViewer(QWidget* parent);

// From now on every window that shows a web page shows it in a viewer of the module.
void installModuleViewer();

} // namespace mapviewer
