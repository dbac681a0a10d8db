#!/bin/sh
# Builds the library and its benchmarks in Release in their own directory and
# runs them: pixels per second of every primitive (median of three runs),
# then the table of ratios; then the whole-screen, list, loading and widget
# cases against the library's plain build, with their own tables. Extra
# arguments go to both benchmark programs and override the defaults, e.g.
# --benchmark_filter=fill or --benchmark_repetitions=1. Then the key presses
# under Xvfb, and the fills and the whole screens again on sdl12-compat.
# Last, one table of every goal of every part: the figure, the goal, met or
# not, the spread of the repetitions and whether the core was quiet.
#
# QEL_BENCH_BEFORE names an earlier revision of this repository (0.2.0 or
# later) whose library the redraw and key cases are also timed against, in
# the same run: by default the revision this step of the performance work
# started from; empty leaves it out. QEL_BENCH_CPU pins every timed program
# to one CPU (e.g. 13), which a quiet figure needs; JOBS is the build's -j.
set -e
src=$(cd "$(dirname "$0")/.." && pwd)
build=${QEL_BENCH_DIR:-$src/build-bench}
before=${QEL_BENCH_BEFORE-2257663}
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

pin=
if [ -n "${QEL_BENCH_CPU:-}" ]; then
  pin="taskset -c $QEL_BENCH_CPU"
fi
# Every part appends its goals here; the SDL 1.2.15 screen run saves its
# rates for sdl12-compat's to compare with.
goals=$build/goals.tsv
rates=$build/rates-sdl-1.2.15.tsv
: >"$goals"
rm -f "$rates"
export QEL_BENCH_GOALS="$goals"
run() {
  $pin "$@" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
      --benchmark_min_time=0.2
}
run "$build/bench/qel_bench" "$@"
QEL_BENCH_RATES=$rates run "$build/bench/qel_bench_screen" "$@"

# Key presses on a display that costs what X costs: SDL 1.2.15's X11 driver
# on Xvfb's 24-bit screen, where a 16-bit display is converted on every
# update (QEL_BENCH_XVFB=0 skips it). Xvfb picks a free display itself
# (-displayfd) and the run waits, at most 10 s, until a client gets an answer.
if [ "${QEL_BENCH_XVFB:-1}" = 1 ] && command -v Xvfb >/dev/null; then
  fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
  xvfb=$!
  display=
  tries=0
  while [ "$tries" -lt 100 ]; do
    if ! kill -0 "$xvfb" 2>/dev/null; then
      break
    fi
    number=$(head -n 1 "$fdfile" 2>/dev/null || true)
    if [ -n "$number" ] && { ! command -v xdpyinfo >/dev/null ||
                             xdpyinfo -display ":$number" >/dev/null 2>&1; }; then
      display=:$number
      break
    fi
    sleep 0.1
    tries=$((tries + 1))
  done
  rm -f "$fdfile"
  echo
  if [ -n "$display" ]; then
    echo "==== under Xvfb ($display), SDL's X11 driver"
    DISPLAY=$display SDL_VIDEODRIVER=x11 run "$build/bench/qel_bench_screen" \
        --benchmark_filter='^present/' "$@" || true
  else
    echo "==== Xvfb did not answer within 10 s: no figures under X"
  fi
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
fi
# The same on sdl12-compat, the SDL 1.2 that most desktop systems now ship,
# where it can be fetched (QEL_BENCH_COMPAT=0 skips it).
if [ "${QEL_BENCH_COMPAT:-1}" = 1 ] && lib=$(bash "$src/scripts/compat.sh" --lib "$build" 2>/dev/null); then
  echo
  echo "==== on sdl12-compat ($lib)"
  LD_LIBRARY_PATH=$lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH} run "$build/bench/qel_bench" \
      --benchmark_filter=fill_alpha "$@"
  LD_LIBRARY_PATH=$lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH} QEL_BENCH_BASE_RATES=$rates \
      run "$build/bench/qel_bench_screen" \
      --benchmark_filter='(redraw|edit_key|list_key|list_down)/|^widgets/|^present/(box_key|tab_switch)/|^memcpy/' \
      "$@"
fi

echo
echo "==== every goal of this run ($(grep -c . "$goals") of them; spread: of the repetitions)"
awk -F '\t' '
  { printf "%-52s %-60s %9s %-8s %-3s %6s %s\n", $1, $2, $3, $4, $5, $6, $7; n++; if ($5 == "yes") met++ }
  END { printf "%d of %d goals met\n", met, n }' "$goals"
