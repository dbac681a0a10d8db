#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer
# (QEL_SANITIZE=ON) in its own build directory and runs every test under them.
# Any sanitizer error or leak fails the test that shows it. Needs nothing
# beyond the normal build (gcc's libasan and libubsan come with g++).
#   scripts/sanitize.sh [BUILD_DIR]      (default: build-asan)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build-asan}
jobs=${QEL_JOBS:-2}

# Also in force while building: test discovery runs the test programs.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:print_stacktrace=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQEL_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$jobs"
# The install test builds a program of its own without the sanitizers against
# the installed library, which ASan cannot start; the normal suite runs it.
ctest --test-dir "$build" --output-on-failure -j "$jobs" -LE install
