#!/bin/sh
# Builds the library and its benchmarks in Release in their own directory and
# runs them: pixels per second of every primitive (median of three runs),
# then the table of ratios; then the whole-screen, list and loading cases
# against the library's plain build, with their own table. Extra arguments go
# to both benchmark programs and override the defaults, e.g.
# --benchmark_filter=fill or --benchmark_repetitions=1. Then the fills and
# the whole screens again on sdl12-compat.
#
# QEL_BENCH_BEFORE names an earlier revision of this repository (0.2.0 or
# later) whose library the redraw and key cases are also timed against, in
# the same run: by default the revision this step of the performance work
# started from; empty leaves it out. Under Xvfb, where it is installed, the
# key presses on the display are timed once more with SDL 1.2.15's X11 driver.
set -e
src=$(cd "$(dirname "$0")/.." && pwd)
build=${QEL_BENCH_DIR:-$src/build-bench}
before=${QEL_BENCH_BEFORE-0c37f6a}
before_dir=
if [ -n "$before" ]; then
  if rev=$(git -C "$src" rev-parse -q --verify "$before^{commit}" 2>/dev/null); then
    before_dir=$build/before-src
    # Extracted once per revision, so that its build is kept between runs.
    if [ "$(cat "$before_dir/.revision" 2>/dev/null)" != "$rev" ]; then
      rm -rf "$before_dir"
      mkdir -p "$before_dir"
      git -C "$src" archive "$rev" | tar -x -C "$before_dir"
      echo "$rev" >"$before_dir/.revision"
    fi
  else
    echo "bench/run.sh: no revision $before here (QEL_BENCH_BEFORE): timing without it" >&2
  fi
fi
cmake -S "$src" -B "$build" -DQEL_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release \
    -DQEL_BUILD_TESTS=OFF -DQEL_BUILD_TOOLS=OFF -DQEL_BUILD_EXAMPLES=OFF \
    -DQEL_BENCH_BEFORE_DIR="$before_dir" -DQEL_BENCH_BEFORE_LABEL="$before" >/dev/null
cmake --build "$build" --target qel_bench qel_bench_screen -j "${JOBS:-2}" >/dev/null
"$build/bench/qel_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.2 "$@"
"$build/bench/qel_bench_screen" --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 "$@"
# Key presses on a display that costs what X costs: SDL 1.2.15's X11 driver
# on Xvfb's 24-bit screen, where a 16-bit display is converted on every
# update (QEL_BENCH_XVFB=0 skips it).
if [ "${QEL_BENCH_XVFB:-1}" = 1 ] && command -v Xvfb >/dev/null; then
  display=:$((90 + $$ % 100))
  Xvfb "$display" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  echo
  echo "==== under Xvfb ($display), SDL's X11 driver"
  DISPLAY=$display SDL_VIDEODRIVER=x11 "$build/bench/qel_bench_screen" --benchmark_repetitions=3 \
      --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 \
      --benchmark_filter='^present/' "$@" || true
  kill "$xvfb" 2>/dev/null || true
fi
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
      --benchmark_filter='(redraw|edit_key|list_key|list_down)/' "$@"
fi
