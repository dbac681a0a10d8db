#!/usr/bin/env bash
# Installs what is missing, builds, and runs the demo: in a window when a
# display is there, otherwise headless, writing its picture under the build.
#   scripts/demo.sh [BUILD_DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${1:-build}
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs" --target qel-demo
out="$PWD/$build/demo-out"
if [ -n "${DISPLAY:-}" ]; then
  exec "$build/examples/qel-demo"
else
  mkdir -p "$out"
  exec "$build/examples/qel-demo" --headless --screenshots "$out"
fi
