#pragma once

#include <QtGlobal>
#include <cstdio>

namespace bench {

// Tells why the benchmark could not run; its exit code.
inline int fail(const char* what) {
    std::fprintf(stderr, "kestrola_bench: %s\n", what);
    return 1;
}

inline double seconds(qint64 nanoseconds) {
    return static_cast<double>(nanoseconds) / 1e9;
}

} // namespace bench
