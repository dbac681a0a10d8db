#!/usr/bin/env bash
# The demo gallery in a web page: qel and the demo built with Emscripten on
# sdl12-compat over SDL2's Emscripten back end, the SDL 1.2 that newer systems
# ship, so the browser runs the same SDL code as a desktop with sdl12-compat.
#   scripts/web.sh [build]   builds the page into build-web/site (index.html,
#                            qel-demo.js, qel-demo.wasm, qel-demo.data)
#   scripts/web.sh serve     builds it, then serves it on http://localhost:8000
#                            (PORT=N for another port) with Python's http.server
#   scripts/web.sh test      builds it and the native demo, then plays the
#                            native tour's events in headless Chromium and
#                            compares every step's picture (tests/web/)
# It installs what it needs from Debian (emscripten, python3, dpkg-dev, and
# chromium for the test; npm where node has none), fetches the sources of
# SDL2 (Debian 12) and sdl12-compat (Debian 13) as Debian source packages
# through an apt configuration of its own (the host's is not touched), and
# builds both for Emscripten once into a cache directory keyed by their
# versions and the patches in scripts/web/ (QEL_WEB_CACHE, default
# ~/.cache/qel-web), again only when that directory is missing.
# puppeteer-core for the test comes from npm into the same cache.
# QEL_WEB_OUT names another output directory; QEL_JOBS the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
what=${1:-build}
case "$what" in
  build | serve | test) ;;
  *) echo "usage: scripts/web.sh [build|serve|test]" >&2; exit 2 ;;
esac
cache=${QEL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/qel-web}
out=${QEL_WEB_OUT:-$repo/build-web}
jobs=${QEL_JOBS:-$(nproc 2>/dev/null || echo 2)}
[ "$jobs" -gt 4 ] && jobs=4

# The sources: SDL2 from Debian 12, sdl12-compat from Debian 13 (Debian 12's
# source package of it lacks its tarballs).
sdl2_version=2.26.5+dfsg-1
compat_version=1.2.68-3
# SDL2 with only what the gallery uses: video, events, timers and the
# software renderer; no audio, joystick, OpenGL ES, threads or the like.
sdl2_options=(
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
  -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF
  -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_LOADSO=OFF -DSDL_THREADS=OFF
  -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF
  -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_ASSERTIONS=release
)

# emcc puts its own SDL 1.2 imitation's headers first on the include path
# unless told that no SDL is used: every compile and link here says so.
nosdl=-sUSE_SDL=0

# emcc's JavaScript tools need Debian's node modules (acorn), which a node
# not from Debian does not look for by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

log() { echo "web: $*"; }

# ---------------------------------------------------------------------------
# Packages
# ---------------------------------------------------------------------------
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
packages=(emscripten python3 dpkg-dev xz-utils patch)
# The test's native build installs its own (scripts/setup.sh).
[ "$what" = test ] && packages+=(chromium)
command -v npm >/dev/null 2>&1 || [ "$what" != test ] || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  log "installing ${missing[*]}"
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

# ---------------------------------------------------------------------------
# SDL2 and sdl12-compat for Emscripten, once per versions and patches
# ---------------------------------------------------------------------------
key=$( (echo "$sdl2_version $compat_version ${sdl2_options[*]} $nosdl"; cat scripts/web/*.patch \
        scripts/web/rename_sdl2.sh) | sha256sum | cut -c1-16)
sdl=$cache/sdl-$key
prefix=$sdl/prefix
if [ ! -f "$prefix/done" ]; then
  rm -rf "$sdl"
  mkdir -p "$sdl/src"
  # An apt configuration of our own with the two source suites: its own
  # lists and cache, the host's sources and state left alone.
  apt=$cache/apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
  printf '%s\n' "deb-src http://deb.debian.org/debian bookworm main" \
    "deb-src http://deb.debian.org/debian trixie main" >"$apt/sources.list"
  touch "$apt/status"
  cat >"$apt/apt.conf" <<EOF
Dir::Etc::SourceList "$apt/sources.list";
Dir::Etc::SourceParts "/nonexistent";
Dir::State::Lists "$apt/lists";
Dir::State::status "$apt/status";
Dir::Cache "$apt/cache";
EOF
  # As root, apt would hand the download to its own user, who cannot write here.
  [ "$(id -u)" -eq 0 ] && echo 'APT::Sandbox::User "root";' >>"$apt/apt.conf"
  export APT_CONFIG=$apt/apt.conf
  log "fetching the sources of SDL2 $sdl2_version and sdl12-compat $compat_version"
  apt-get update -qq
  (cd "$sdl/src" && apt-get source -qq --download-only "libsdl2=$sdl2_version" \
     "sdl12-compat=$compat_version")
  unset APT_CONFIG
  (cd "$sdl/src" && dpkg-source -x -q "libsdl2_$sdl2_version.dsc" sdl2 >/dev/null 2>&1 &&
     dpkg-source -x -q "sdl12-compat_$compat_version.dsc" compat >/dev/null 2>&1)
  for p in scripts/web/sdl2-*.patch; do patch -d "$sdl/src/sdl2" -p1 -s <"$p"; done
  for p in scripts/web/sdl12-compat-*.patch; do patch -d "$sdl/src/compat" -p1 -s <"$p"; done

  # SDL2, its API functions renamed SDL2_* so that they do not clash with
  # sdl12-compat's SDL 1.2 functions of the same names in one program.
  bash scripts/web/rename_sdl2.sh "$sdl/src/sdl2" >"$sdl/sdl2_rename.h"
  log "building SDL2 for Emscripten (a few minutes; log: $sdl/sdl2.log)"
  if ! (emcmake cmake -S "$sdl/src/sdl2" -B "$sdl/build-sdl2" -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_C_FLAGS="$nosdl -include $sdl/sdl2_rename.h" \
          "${sdl2_options[@]}" &&
        cmake --build "$sdl/build-sdl2" -j "$jobs" && cmake --install "$sdl/build-sdl2") \
        >"$sdl/sdl2.log" 2>&1; then
    tail -n 30 "$sdl/sdl2.log" >&2
    echo "web: SDL2 did not build (log: $sdl/sdl2.log)" >&2
    exit 1
  fi

  # sdl12-compat: one C file against SDL2's headers, a static libSDL.a, and
  # the SDL 1.2 headers.
  log "building sdl12-compat for Emscripten"
  mkdir -p "$prefix/include/SDL" "$prefix/lib/pkgconfig"
  emcc $nosdl -O2 -c "$sdl/src/compat/src/SDL12_compat.c" -o "$sdl/SDL12_compat.o" \
    -I"$prefix/include/SDL2" -I"$sdl/src/compat/include/SDL" -DNDEBUG \
    -Wno-#warnings
  emar rcs "$prefix/lib/libSDL.a" "$sdl/SDL12_compat.o"
  cp "$sdl/src/compat/include/SDL"/*.h "$prefix/include/SDL/"
  touch "$prefix/done"
fi
# The SDL 1.2 of pkg-config, for qel's build and a program's own.
cat >"$prefix/lib/pkgconfig/sdl.pc" <<EOF
prefix=$prefix
Name: sdl
Description: sdl12-compat ${compat_version%-*} over SDL2 ${sdl2_version%%+*}, for Emscripten
Version: ${compat_version%-*}
Cflags: -I\${prefix}/include -I\${prefix}/include/SDL -D_GNU_SOURCE=1 $nosdl
Libs: \${prefix}/lib/libSDL.a \${prefix}/lib/libSDL2.a $nosdl
EOF

# ---------------------------------------------------------------------------
# qel and the demo, and the page
# ---------------------------------------------------------------------------
# The demo's build asks for a thread library, for its headless tour (which
# the page does not run): Emscripten's C library holds the functions.
log "building qel and the demo with emcc"
site=$out/site
# A build made against other SDL libraries starts again (pkg-config's answers
# are kept in CMake's cache).
[ "$(cat "$out/build/sdl-key" 2>/dev/null)" = "$key" ] || rm -rf "$out/build"
mkdir -p "$out/build"
echo "$key" >"$out/build/sdl-key"
# The test reads SDL's queue and pointer from the page.
exported=_main,_SDL_PeepEvents,_SDL_GetMouseState,_malloc,_free
PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH="" \
  emcmake cmake -S . -B "$out/build" -DCMAKE_BUILD_TYPE=Release -DQEL_SHARED=OFF \
    -DQEL_BUILD_TESTS=OFF -DQEL_BUILD_TOOLS=OFF -DQEL_INSTALL=OFF \
    -DCMAKE_HAVE_LIBC_PTHREAD=ON \
    "-DCMAKE_EXE_LINKER_FLAGS=-sASYNCIFY -sALLOW_MEMORY_GROWTH=1 -sEXPORTED_FUNCTIONS=$exported \
-sEXPORTED_RUNTIME_METHODS=FS \
--preload-file $repo/assets@/qel/assets --preload-file $repo/scripts/web/files@/qel/files" \
    >"$out/configure.log" 2>&1 || { cat "$out/configure.log" >&2; exit 1; }
cmake --build "$out/build" --target qel-demo -j "$jobs" >"$out/build.log" 2>&1 ||
  { tail -n 40 "$out/build.log" >&2; exit 1; }
rm -rf "$site"
mkdir -p "$site"
demo=$out/build/examples
cp "$demo/qel-demo.js" "$demo/qel-demo.wasm" "$demo/qel-demo.data" "$site/"
cp scripts/web/index.html "$site/index.html"
log "the page is in $site (scripts/web.sh serve shows it)"

case "$what" in
  serve)
    port=${PORT:-8000}
    log "serving $site on http://localhost:$port/ (Ctrl+C stops)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
    ;;
  test)
    exec bash tests/web/run.sh "$site" "$cache" "$out"
    ;;
esac
