#!/usr/bin/env bash
# Installs what is missing, builds and starts Kestrola.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found. Start Kestrola on a virtual display with:" >&2
  echo "  xvfb-run -a ./build/kestrola" >&2
  exit 1
fi
exec ./build/kestrola "$@"
