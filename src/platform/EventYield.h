#pragma once

namespace platform {

// Lets Qt handle pending events for at most maxMilliseconds, except keyboard and mouse input, which
// stays queued for a later turn of the event loop: windows are painted and timers run, but nothing
// the user does can start anything meanwhile.
void handleEventsButInput(int maxMilliseconds);

} // namespace platform
