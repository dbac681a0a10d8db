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

# Randomised scripts a quarter of their length (QEL_TEST_STORM_EVENTS, see
# tests/support/qeltest_watchdog.h): a storm's event costs four times as much
# here, and the whole length runs in the plain build.
export QEL_TEST_STORM_EVENTS=${QEL_TEST_STORM_EVENTS:-1000}

# -O1 and line tables only (-g1): the sanitizers' own advice, and half the
# build time of -O2 -g; reports still name files and lines.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQEL_SANITIZE=ON \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" >/dev/null
cmake --build "$build" -j "$jobs"
# The install test builds a program of its own without the sanitizers against
# the installed library, which ASan cannot start; the normal suite runs it.
# Two tests more than QEL_JOBS: some mostly sleep (as in scripts/test.sh).
ctest --test-dir "$build" --output-on-failure -j "$((jobs + 2))" -LE install
