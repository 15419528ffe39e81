#!/usr/bin/env bash
# Installs, builds the program and the question bank, and starts 青禾驾考.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
# Only what the program needs; ./test.sh builds the tests and benchmarks as well.
cmake --build build --target qinghe bank
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -un)}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: starting under Xvfb (xvfb-run), where the window cannot be seen."
  echo "To see it: run ./run.sh in a desktop session or over ssh -X, or start"
  echo "QT_QPA_PLATFORM=vnc ./run.sh and connect a VNC viewer to port 5900 (see README.md)."
  exec xvfb-run -a -s "-screen 0 1366x768x24" build/qinghe "$@"
fi
exec build/qinghe "$@"
