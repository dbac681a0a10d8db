#!/usr/bin/env bash
# The web gallery in headless Chromium against the native demo (run by
# scripts/web.sh test, after it built the page):
#   tests/web/run.sh SITE_DIR CACHE_DIR OUT_DIR
# 1. Builds the native demo and the picture comparer (in OUT_DIR/native, or
#    QEL_WEB_NATIVE) and plays the demo's headless tour, which writes a
#    screenshot per step and its script of events (QEL_DEMO_TOUR_EVENTS).
# 2. Loads the page as a visitor does: its first frame must equal the golden
#    picture tests/golden/rest.png, pixel for pixel.
# 3. Loads it again with the tour's conditions (index.html?--headless) and
#    plays the same script with Chromium's real keys and clicks (puppeteer-
#    core, from npm into CACHE_DIR/npm): after each step the canvas must
#    equal the native screenshot of that step, pixel for pixel.
# Any error in the browser's console, an uncaught exception or a failed
# request fails it. The browser's pictures go to OUT_DIR/web-shots.
set -euo pipefail
cd "$(dirname "$0")/../.."
site=$1 cache=$2 out=$3
jobs=${QEL_JOBS:-$(nproc 2>/dev/null || echo 2)}
[ "$jobs" -gt 4 ] && jobs=4

bash scripts/setup.sh
# QEL_WEB_NATIVE names a native build with the tests to take the two
# programs from (CI's own, which is only brought up to date); by default
# they are built in OUT_DIR/native.
native=${QEL_WEB_NATIVE:-$out/native}
if [ ! -f "$native/CMakeCache.txt" ]; then
  echo "web test: configuring the native demo in $native"
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQEL_BUILD_TESTS=ON \
    -DQEL_BUILD_TOOLS=OFF >/dev/null
fi
echo "web test: building the native demo in $native"
cmake --build "$native" -j "$jobs" --target qel-demo qel-compare-pictures >/dev/null

work=$out/web-test
rm -rf "$work"
mkdir -p "$work"
echo "web test: the native tour"
QEL_DEMO_TOUR_EVENTS=$work/events.txt SDL_VIDEODRIVER=dummy \
  "$native/examples/qel-demo" --headless --screenshots "$work/native" >"$work/native.log"

npm_dir=$cache/npm
if [ ! -f "$npm_dir/node_modules/puppeteer-core/package.json" ]; then
  echo "web test: installing puppeteer-core from npm into $npm_dir"
  mkdir -p "$npm_dir"
  npm install --silent --no-audit --no-fund --prefix "$npm_dir" puppeteer-core@24 >/dev/null
fi

NODE_PATH=$npm_dir/node_modules node tests/web/play.js "$site" "$work/events.txt" \
  "$work/native" "$out/web-shots" "$native/tests/qel-compare-pictures" tests/golden/rest.png
