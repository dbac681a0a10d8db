#!/usr/bin/env bash
# Runs an already built test suite on sdl12-compat, the SDL 1.2 that wraps
# SDL2 (Debian's libsdl1.2-compat), instead of the SDL 1.2 it was linked with.
# Both have the same soname, so LD_LIBRARY_PATH selects the library at run time.
#   scripts/compat.sh [BUILD_DIR [CTEST_ARGS...]]
#                                      (default: build; built by scripts/test.sh;
#                                      CTEST_ARGS such as -R REGEX go to ctest)
#   scripts/compat.sh --lib BUILD_DIR  only print the directory that holds
#                                      sdl12-compat's libSDL (for LD_LIBRARY_PATH)
# The package is fetched once with apt-get download into BUILD_DIR/sdl12-compat
# and extracted there; it needs libsdl2-2.0-0 installed.
set -euo pipefail
cd "$(dirname "$0")/.."
lib_only=0
if [ "${1:-}" = --lib ]; then
  lib_only=1
  shift
fi
build=${1:-build}
shift || true
jobs=${QEL_JOBS:-2}

if [ "$lib_only" = 0 ] && [ ! -f "$build/CTestTestfile.cmake" ]; then
  echo "compat: $build holds no built test suite (run scripts/test.sh $build first)" >&2
  exit 1
fi
if ! dpkg-query -W -f='${Status}' libsdl2-2.0-0 2>/dev/null | grep -q 'install ok installed'; then
  echo "compat: sdl12-compat needs the package libsdl2-2.0-0" >&2
  exit 1
fi

cache=$(cd "$build" && pwd)/sdl12-compat
lib=$(find "$cache/root" -name 'libSDL-1.2.so.0' -printf '%h\n' 2>/dev/null | head -1 || true)
if [ -z "$lib" ]; then
  mkdir -p "$cache"
  rm -rf "$cache/root" "$cache"/*.deb
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  # apt-get download needs the package lists; fetch them once if they are missing.
  if ! (cd "$cache" && apt-get download -qq libsdl1.2-compat 2>/dev/null); then
    $sudo apt-get update -qq
    (cd "$cache" && apt-get download -qq libsdl1.2-compat)
  fi
  dpkg-deb -x "$cache"/libsdl1.2-compat_*.deb "$cache/root"
  lib=$(find "$cache/root" -name 'libSDL-1.2.so.0' -printf '%h\n' | head -1)
  if [ -z "$lib" ]; then
    echo "compat: no libSDL-1.2.so.0 in the libsdl1.2-compat package" >&2
    exit 1
  fi
fi

# Make sure the tests really get sdl12-compat: it reports 1.2.50 and later.
cat >"$cache/version.c" <<'C'
#include <SDL/SDL.h>
#include <stdio.h>
int main(void)
{
    const SDL_version* v = SDL_Linked_Version();
    printf("%d.%d.%d\n", v->major, v->minor, v->patch);
    return !(v->major == 1 && v->minor == 2 && v->patch >= 50);
}
C
# shellcheck disable=SC2046
cc -o "$cache/version" "$cache/version.c" $(pkg-config --cflags --libs sdl)
if ! version=$(LD_LIBRARY_PATH=$lib "$cache/version"); then
  echo "compat: LD_LIBRARY_PATH=$lib still gives SDL $version, not sdl12-compat" >&2
  exit 1
fi
if [ "$lib_only" = 1 ]; then
  echo "$lib"
  exit 0
fi
echo "compat: running the tests of $build on sdl12-compat $version ($lib)"

# Two tests more than QEL_JOBS: some mostly sleep (as in scripts/test.sh).
LD_LIBRARY_PATH=$lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH} \
  ctest --test-dir "$build" --output-on-failure -j "$((jobs + 2))" "$@"
