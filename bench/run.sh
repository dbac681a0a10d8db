#!/bin/sh
# Builds the library and its benchmarks in Release in their own directory and
# runs them: pixels per second of every primitive (median of three runs),
# then the table of ratios; then the whole-screen, list and loading cases
# against the library's plain build, with their own table. Extra arguments go
# to both benchmark programs and override the defaults, e.g.
# --benchmark_filter=fill or --benchmark_repetitions=1. Then the fills and
# the whole screens again on sdl12-compat.
set -e
src=$(cd "$(dirname "$0")/.." && pwd)
build=${QEL_BENCH_DIR:-$src/build-bench}
cmake -S "$src" -B "$build" -DQEL_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release \
    -DQEL_BUILD_TESTS=OFF -DQEL_BUILD_TOOLS=OFF -DQEL_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$build" --target qel_bench qel_bench_screen -j "${JOBS:-2}" >/dev/null
"$build/bench/qel_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.2 "$@"
"$build/bench/qel_bench_screen" --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 "$@"
# The same on sdl12-compat, the SDL 1.2 that most desktop systems now ship,
# where it can be fetched (QEL_BENCH_COMPAT=0 skips it).
if [ "${QEL_BENCH_COMPAT:-1}" = 1 ] && lib=$(bash "$src/scripts/compat.sh" --lib "$build" 2>/dev/null); then
  echo
  echo "==== on sdl12-compat ($lib)"
  LD_LIBRARY_PATH=$lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH} "$build/bench/qel_bench" \
      --benchmark_repetitions=3 --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 \
      --benchmark_filter=fill_alpha "$@"
  exec env LD_LIBRARY_PATH=$lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH} "$build/bench/qel_bench_screen" \
      --benchmark_repetitions=3 --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 \
      --benchmark_filter='(redraw|edit_key|list_key)/' "$@"
fi
