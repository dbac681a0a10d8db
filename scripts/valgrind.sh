#!/usr/bin/env bash
# Runs every test program of a built suite under valgrind's memcheck: any
# invalid read or write, use of uninitialised memory or definite leak fails.
#   scripts/valgrind.sh [BUILD_DIR] [GTEST_FILTER]   (default: build, every test)
# Build the suite first (scripts/test.sh BUILD_DIR); a build with QEL_SANITIZE
# cannot run under valgrind. Needs the package valgrind. Logs go to
# BUILD_DIR/valgrind/<program>.log. QEL_VALGRIND_ORIGINS=1 also reports where
# an uninitialised value came from (about twice as slow).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
filter=${2:-*}
jobs=${QEL_JOBS:-2}

command -v valgrind >/dev/null || { echo "valgrind: install the package valgrind" >&2; exit 1; }
build=$(cd "$build" && pwd)
programs=$(find "$build/tests" -maxdepth 1 -type f -perm -u+x -name 'test_*' | sort)
[ -n "$programs" ] || { echo "valgrind: no test programs in $build/tests" >&2; exit 1; }
logs=$build/valgrind
mkdir -p "$logs"
rm -f "$logs"/*.log

run_one() {
  local prog=$1 name
  name=$(basename "$prog")
  # Each program runs in its own directory, as ctest runs it.
  if (cd "$(dirname "$prog")" && SDL_VIDEODRIVER=dummy valgrind -q --tool=memcheck \
        --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite \
        --show-leak-kinds=definite ${QEL_VALGRIND_ORIGINS:+--track-origins=yes} \
        --suppressions="$root/scripts/valgrind.supp" \
        "$prog" --gtest_filter="$filter" >"$logs/$name.log" 2>&1); then
    echo "valgrind: $name clean"
  else
    echo "valgrind: $name FAILED, see $logs/$name.log"
    return 1
  fi
}
export -f run_one
export root logs filter

echo "$programs" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} \
  || { echo "valgrind: memcheck errors (see above)" >&2; exit 1; }
