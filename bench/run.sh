#!/bin/sh
# Builds the library and its benchmarks in Release in their own directory and
# runs them: pixels per second of every primitive (median of three runs),
# then the table of ratios; then the whole-screen, list and loading cases
# against the library's plain build, with their own table. Extra arguments go
# to both benchmark programs and override the defaults, e.g.
# --benchmark_filter=fill or --benchmark_repetitions=1.
set -e
src=$(cd "$(dirname "$0")/.." && pwd)
build=${QEL_BENCH_DIR:-$src/build-bench}
cmake -S "$src" -B "$build" -DQEL_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release \
    -DQEL_BUILD_TESTS=OFF -DQEL_BUILD_TOOLS=OFF -DQEL_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$build" --target qel_bench qel_bench_screen -j "${JOBS:-2}" >/dev/null
"$build/bench/qel_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.2 "$@"
exec "$build/bench/qel_bench_screen" --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 "$@"
