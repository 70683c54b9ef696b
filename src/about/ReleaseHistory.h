#pragma once

#include <QString>

// Kestrola's release notes, newest release first, each line ended by a carriage return. Every block
// is a version line ("v10.9"), a date line ("(01 September 2025)") and its notes, followed by the
// empty lines that part it from the next block; the last block ends with its last line.
QString releaseHistory();
