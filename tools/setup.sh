#!/usr/bin/env bash
# Installs what the build, the tests and the packaging checks need (Debian 12, as root, only
# when something is missing) and configures the build folder build/. Building is left to
# the caller: ./run.sh builds the program and the bank, ./test.sh everything.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  libsqlcipher-dev sqlcipher libfreexl-dev libgif-dev
  fonts-noto-cjk xvfb xauth libspreadsheet-writeexcel-perl qt6-translations-l10n libquazip1-qt6-dev
  # packaging checks: launcher and metainfo validators, the installed program driven by keys
  desktop-file-utils appstream xdotool file
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -un)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Optimised as a release, without debug information: writing and linking the debug
# information was over 40 % of a clean build of the program. For a debugger, configure a
# build folder of your own with -DCMAKE_BUILD_TYPE=RelWithDebInfo or Debug.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
