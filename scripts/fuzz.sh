#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for SECONDS
# (default 60) on a scratch copy of its seed corpus fuzz/corpus/<name>/, so the
# committed corpus does not grow. Fails when any target finds a crash, a
# sanitizer error, a leak or a timeout; the input is kept in fuzz/findings/.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     (default: every fuzz/fuzz_*.cpp)
#   scripts/fuzz.sh --list                    only print the targets' names
# Needs clang and libclang-rt-14-dev. Build directory: $QEL_FUZZ_BUILD or build-fuzz.
# QEL_FUZZ_AT_ONCE=N runs N targets at a time (default one after another).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
list=0
if [ "${1:-}" = --list ]; then
  list=1
  shift
fi
seconds=${1:-60}
shift || true
build=${QEL_FUZZ_BUILD:-build-fuzz}
jobs=${QEL_JOBS:-2}

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for src in fuzz/fuzz_*.cpp; do
    name=$(basename "$src" .cpp)
    [ "$name" = fuzz_support ] && continue
    targets+=("${name#fuzz_}")
  done
fi
if [ "$list" = 1 ]; then
  printf '%s\n' "${targets[@]}"
  exit 0
fi

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQEL_BUILD_FUZZ=ON -DQEL_BUILD_TESTS=OFF -DQEL_BUILD_TOOLS=OFF \
  -DQEL_BUILD_EXAMPLES=OFF -DQEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target qel-fuzzers -j "$jobs" >/dev/null

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:print_stacktrace=1:symbolize=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0

mkdir -p fuzz/findings "$build/logs"
# fuzz_one T: runs target T; its report goes to its own file
# (several targets may run at once).
fuzz_one() {
  local t=$1 bin=$build/fuzz/fuzz_$1 seeds=fuzz/corpus/$1 report=$build/logs/$1.report
  if [ ! -x "$bin" ] || [ ! -d "$seeds" ]; then
    echo "fuzz: no target or no seed corpus for '$t'" >"$report"
    return 1
  fi
  local work=$build/corpus/$t log=$build/logs/$t.log status=0 runs
  rm -rf "$work"
  mkdir -p "$work"
  cp "$seeds"/* "$work"/
  "$bin" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$root/fuzz/findings/$t-" "$work" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [ "$status" -ne 0 ]; then
    {
      echo "fuzz: $t FAILED after ${runs:-?} runs (status $status); log $log, input in fuzz/findings/"
      grep -A40 -m1 -E "ERROR: |runtime error:|check failed|Test unit written" "$log" || tail -n 40 "$log"
    } >"$report"
    return 1
  fi
  echo "fuzz: $t ok, ${runs:-?} runs in ${seconds}s, no finding" >"$report"
}

# QEL_FUZZ_AT_ONCE (default 1) targets run at the same time, each on a
# processor of its own when there are that many free.
at_once=${QEL_FUZZ_AT_ONCE:-1}
for t in "${targets[@]}"; do
  rm -f "$build/logs/$t.report"
  while [ "$(jobs -rp | wc -l)" -ge "$at_once" ]; do
    wait -n || true
  done
  fuzz_one "$t" &
done
wait
# A target passed when its report says so.
failed=()
for t in "${targets[@]}"; do
  report=$build/logs/$t.report
  if [ -f "$report" ]; then cat "$report"; else echo "fuzz: $t left no report"; fi
  grep -q "^fuzz: $t ok," "$report" 2>/dev/null || failed+=("$t")
done

[ ${#failed[@]} -eq 0 ] || { echo "fuzz: findings in ${failed[*]}" >&2; exit 1; }
