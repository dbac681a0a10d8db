#!/usr/bin/env bash
# Makes the golden pictures anew: runs the demo's headless tour and copies the
# screenshots of a few steps to tests/golden/<step>.png, which the test
# demo_golden compares pixel for pixel. Run it when a change in drawing is
# intended, look at the new pictures, and commit them with the change.
#   scripts/golden.sh [BUILD_DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${1:-build}
jobs=$(nproc 2>/dev/null || echo 2)

# The reference set: the gallery at rest, the focus in the text edit after
# typing, the save dialog with a typed name, the open dialog.
steps=(rest edit-typed save-typed open-dialog)

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs" --target qel-demo
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
SDL_VIDEODRIVER=dummy "$build/examples/qel-demo" --headless --screenshots "$out" >/dev/null

mkdir -p tests/golden
for step in "${steps[@]}"; do
  shot=$(ls "$out"/[0-9][0-9]-"$step".png 2>/dev/null | head -n 1 || true)
  if [ -z "$shot" ]; then
    echo "golden: the tour wrote no PNG for step $step (is libpng installed?)" >&2
    exit 1
  fi
  if cmp -s "$shot" "tests/golden/$step.png"; then
    echo "golden: tests/golden/$step.png unchanged"
  else
    cp "$shot" "tests/golden/$step.png"
    echo "golden: tests/golden/$step.png written"
  fi
done
