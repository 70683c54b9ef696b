#pragma once

#include <QString>

namespace bench {

// Starts Kestrola (empty list, its settings under root) and a minimal Qt Widgets program as processes
// of their own on the benchmark's display, in turns, and notes of each start the time to its first
// painted window and, once it has been idle a while, its resident memory and threads. Prints the
// medians and their ratios. 1 when a program failed to start or to paint, else 0.
int benchFootprint(const QString& root);

} // namespace bench
