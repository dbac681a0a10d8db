#!/usr/bin/env bash
# Installs what is missing, builds, and runs the demo gallery: in a window when
# a display is there, otherwise (or with --headless) its scripted tour, whose
# screenshots go to DIR (default BUILD_DIR/demo-out); the folder is printed.
#   scripts/demo.sh [--headless] [--screenshots DIR] [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
headless=""
shots=""
build=build
while [ $# -gt 0 ]; do
  case "$1" in
    --headless) headless=1 ;;
    --screenshots) shots=${2:?--screenshots needs a folder}; shift ;;
    -h|--help) sed -n '2,5p' "$0"; exit 0 ;;
    *) build=$1 ;;
  esac
  shift
done
case "$build" in /*) ;; *) build="$PWD/$build" ;; esac
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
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
  exec "$demo"
else
  shots=${shots:-$build/demo-out}
  mkdir -p "$shots"
  exec "$demo" --headless --screenshots "$shots"
fi
