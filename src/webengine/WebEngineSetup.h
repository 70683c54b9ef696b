#pragma once

#include <ostream>

// What Qt WebEngine needs before its first object is made.
namespace webengine {

// The engine's sandbox cannot work for root and the engine refuses to start there, so for root it is
// switched off for this process only, with a note on the given stream. Returns whether it was. The
// engine reads the switch when it starts.
bool switchSandboxOffForRoot(bool runsAsRoot, std::ostream& note);

} // namespace webengine
