#!/usr/bin/env bash
# Installs what the tests need and is missing, builds, and runs every test.
#   scripts/test.sh [BUILD_DIR]      (default: build)
# QEL_NO_DEBUG_INFO=1 (CI) builds without debug information, which nothing in
# a test run reads: a third less build time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${1:-build}
jobs=$(nproc 2>/dev/null || echo 2)
flags="-O2 -g -DNDEBUG"  # CMake's own for RelWithDebInfo
[ "${QEL_NO_DEBUG_INFO:-0}" = 1 ] && flags="-O2 -DNDEBUG"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" \
  -DQEL_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j "$jobs"
# Two tests more than processors: a few of them (the end-to-end runs under
# Xvfb, the setup script's waits for a lock) mostly sleep.
ctest --test-dir "$build" --output-on-failure -j "$((jobs + 2))"
