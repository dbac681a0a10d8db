#!/usr/bin/env bash
# Installs what the demo needs and is missing (the build and libpng, not what
# the tests need), builds it, and runs the demo gallery: in a window when a
# display is there, otherwise (or with --headless) its scripted tour, whose
# screenshots go to DIR (default BUILD_DIR/demo-out); the folder is printed.
# --size 320x240 lays the gallery out for a handheld's screen with the small
# font (default 640x480).
#   scripts/demo.sh [--size WxH] [--headless] [--screenshots DIR] [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
headless=""
shots=""
size=640x480
build=build
while [ $# -gt 0 ]; do
  case "$1" in
    --headless) headless=1 ;;
    --screenshots) shots=${2:?--screenshots needs a folder}; shift ;;
    --size) size=${2:?--size needs WxH, for instance 320x240}; shift ;;
    -h|--help) sed -n '2,7p' "$0"; exit 0 ;;
    *) build=$1 ;;
  esac
  shift
done
case "$build" in /*) ;; *) build="$PWD/$build" ;; esac
bash scripts/setup.sh demo
jobs=$(nproc 2>/dev/null || echo 2)
# A new build directory leaves the tests out (they need GoogleTest); one
# that scripts/test.sh made keeps them.
tests=()
[ -f "$build/CMakeCache.txt" ] || tests=(-DQEL_BUILD_TESTS=OFF)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${tests[@]}" >/dev/null
cmake --build "$build" -j "$jobs" --target qel-demo
demo="$build/examples/qel-demo"
if [ -n "${DISPLAY:-}" ] && [ -z "$headless" ]; then
  # The file lister, the chooser and the dialogs show the current folder:
  # give them a few files to list.
  files="$build/demo-files"
  mkdir -p "$files"
  for f in level1.dat level2.dat scores.dat notes.txt; do
    [ -e "$files/$f" ] || echo "qel demo file $f" >"$files/$f"
  done
  cd "$files"
  exec "$demo" --size "$size"
else
  shots=${shots:-$build/demo-out}
  mkdir -p "$shots"
  if [ -z "$headless" ]; then
    echo "demo.sh: no display (DISPLAY is not set), so the demo plays its headless tour;" \
      "run it on a desktop to use the gallery in a window" >&2
  fi
  exec "$demo" --size "$size" --headless --screenshots "$shots"
fi
