#!/usr/bin/env bash
# Installs, builds, builds the question bank and starts 青禾驾考.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -un)}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: starting under Xvfb (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x800x24" build/qinghe
fi
exec build/qinghe
