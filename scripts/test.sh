#!/usr/bin/env bash
# Installs what the tests need and is missing, builds, and runs every test.
#   scripts/test.sh [BUILD_DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${1:-build}
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQEL_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j "$jobs"
# Two tests more than processors: a few of them (the end-to-end runs under
# Xvfb, the setup script's waits for a lock) mostly sleep.
ctest --test-dir "$build" --output-on-failure -j "$((jobs + 2))"
