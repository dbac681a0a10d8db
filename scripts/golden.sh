#!/usr/bin/env bash
# Makes the golden pictures anew: runs the demo's headless tour at each screen
# size and copies the screenshots of a few steps to tests/golden/<step>.png
# (640 x 480) and tests/golden/320x240/<step>.png, which the tests
# demo_golden and demo_golden_320x240 compare pixel for pixel. Run it when a
# change in drawing is intended, look at the new pictures, and commit them
# with the change. It makes the notes example's references as well: the
# screenshots its headless script takes at both sizes, as
# tests/golden/notes/<size>/<step>.png (tests example_notes_<size>).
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

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQEL_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j "$jobs" --target qel-demo qel_example_notes qel-compare-pictures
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

# The notes example: its screenshots (BMP files) made PNG files by the comparer.
notes=$(cd "$build" && pwd)/examples/notes
compare=$(cd "$build" && pwd)/tests/qel-compare-pictures
for size in 640x480 320x240; do
  rm -rf "${out:?}"/*
  mkdir -p "$out/shots"
  (cd "$out" && SDL_VIDEODRIVER=dummy "$notes" --headless --size "$size" --screenshots shots \
     >/dev/null)
  dir=tests/golden/notes/$size
  mkdir -p "$dir"
  for shot in "$out"/shots/[0-9][0-9]-*.bmp; do
    step=$(basename "$shot" .bmp)
    step=${step#[0-9][0-9]-}
    "$compare" --png "$shot" "$out/$step.png"
    if [ -f "$dir/$step.png" ] && "$compare" "$shot" "$dir/$step.png" >/dev/null; then
      echo "golden: $dir/$step.png unchanged"
    else
      cp "$out/$step.png" "$dir/$step.png"
      echo "golden: $dir/$step.png written"
    fi
  done
done
