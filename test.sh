#!/usr/bin/env bash
# Installs, builds everything (program, bank, tests, benchmarks) and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake --build build
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -un)}"
# Without a display the tests draw on the offscreen platform (each test sets it too).
if [ "${CI:-}" = "true" ] || [ -z "${DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
fi
ctest --test-dir build --output-on-failure --timeout 600 "$@"
