#pragma once

namespace platform {

// True when the desktop shows a dark appearance. KESTROLA_APPEARANCE=dark|light overrides the guess.
bool isDarkMode();

} // namespace platform
