#!/usr/bin/env bash
# Makes the golden pictures anew: runs the demo's headless tour at each screen
# size and copies the screenshots of a few steps to tests/golden/<step>.png
# (640 x 480) and tests/golden/320x240/<step>.png, which the tests
# demo_golden and demo_golden_320x240 compare pixel for pixel. Run it when a
# change in drawing is intended, look at the new pictures, and commit them
# with the change.
#   scripts/golden.sh [BUILD_DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${1:-build}
jobs=$(nproc 2>/dev/null || echo 2)

# The reference set: the gallery at rest, the focus in the text edit after
# typing, the save dialog with a typed name, the open dialog; the second page
# at rest, with its drop-down list open, and its texts with typed notes.
steps=(rest edit-typed save-typed open-dialog page2 p2-open p2-notes)
# Screen size and the folder of its references.
sizes=("640x480 tests/golden" "320x240 tests/golden/320x240")

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs" --target qel-demo
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for entry in "${sizes[@]}"; do
  read -r size dir <<<"$entry"
  rm -rf "${out:?}"/*
  SDL_VIDEODRIVER=dummy "$build/examples/qel-demo" --size "$size" --headless \
    --screenshots "$out" >/dev/null
  mkdir -p "$dir"
  for step in "${steps[@]}"; do
    shot=$(ls "$out"/[0-9][0-9]-"$step".png 2>/dev/null | head -n 1 || true)
    if [ -z "$shot" ]; then
      echo "golden: the $size tour wrote no PNG for step $step (is libpng installed?)" >&2
      exit 1
    fi
    if cmp -s "$shot" "$dir/$step.png"; then
      echo "golden: $dir/$step.png unchanged"
    else
      cp "$shot" "$dir/$step.png"
      echo "golden: $dir/$step.png written"
    fi
  done
done
