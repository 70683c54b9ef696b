#!/usr/bin/env bash
# Installs the Debian packages Kestrola needs to build, test and run; does nothing when all are there.
set -euo pipefail

packages=(
  qt6-base-dev qt6-image-formats-plugins libimage-exiftool-perl ffmpeg dcraw libraw-bin
  cmake ninja-build g++ googletest libgtest-dev xvfb xauth clang-format file
  qt6-webengine-dev libjs-leaflet
  qt6-base-private-dev
)

missing=()
for pkg in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
