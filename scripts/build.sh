#!/usr/bin/env bash
# Configures (once) and builds Kestrola with its tests into ./build.
# KESTROLA_WARNINGS_AS_ERRORS=ON|OFF in the environment sets that option, also in a build configured before.
set -euo pipefail
cd "$(dirname "$0")/.."
options=()
if [[ -n "${KESTROLA_WARNINGS_AS_ERRORS:-}" ]]; then
  options+=("-DKESTROLA_WARNINGS_AS_ERRORS=${KESTROLA_WARNINGS_AS_ERRORS}")
fi
if [[ ! -f build/build.ninja ]]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
elif [[ ${#options[@]} -gt 0 ]]; then
  cmake -S . -B build "${options[@]}"
fi
cmake --build build --parallel "$(nproc)"
