#pragma once

#include <ostream>

// Sets up Qt WebEngine, which shows the map page. Kept apart from the rest of the program so that
// only the program and the viewer's own tests load the engine.
namespace webengine {

// Call before the QApplication is made.
void prepareEngine();

// The engine's sandbox cannot work for root and the engine refuses to start there, so for root it is
// switched off for this process only, with a note on the given stream. Returns whether it was.
bool switchSandboxOffForRoot(bool runsAsRoot, std::ostream& note);

// From now on every window that shows a web page shows it in the engine's viewer.
void installViewer();

} // namespace webengine
