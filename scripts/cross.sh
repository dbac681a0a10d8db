#!/usr/bin/env bash
# Cross-builds the whole project for another machine with Debian's cross
# compilers and runs the whole test suite there under qemu-user.
#   scripts/cross.sh ARCH [BUILD_DIR]
#     ARCH       s390x (64-bit big-endian), armhf (32-bit ARM), arm64, mipsel
#                (32-bit MIPS)
#     BUILD_DIR  default build-cross-ARCH
# The target root (the target's own Debian packages of SDL 1.2, GoogleTest,
# SDL_ttf, SDL_image, libpng and the C and C++ runtimes, unpacked with
# dpkg-deb) is made once under QEL_CROSS_CACHE (default: BUILD_DIR), through
# a private apt configuration: nothing is installed for the foreign
# architecture and the host's package state is not touched. Programs that
# tests start by path run through a binfmt_misc handler for qemu, which the
# script registers when it is missing (that needs root).
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: scripts/cross.sh s390x|armhf|arm64|mipsel [BUILD_DIR]" >&2; exit 2; }
arch=${1:-}
case "$arch" in
  s390x) triple=s390x-linux-gnu; qemu=s390x; processor=s390x ;;
  armhf) triple=arm-linux-gnueabihf; qemu=arm; processor=armv7l ;;
  arm64) triple=aarch64-linux-gnu; qemu=aarch64; processor=aarch64 ;;
  mipsel) triple=mipsel-linux-gnu; qemu=mipsel; processor=mipsel ;;
  *) usage ;;
esac
build=${2:-build-cross-$arch}
jobs=${QEL_JOBS:-$(nproc 2>/dev/null || echo 2)}
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
say() { echo "cross $arch: $*"; }

bash scripts/setup.sh "cross-$arch"
mkdir -p "$build"
build=$(cd "$build" && pwd)
cache=${QEL_CROSS_CACHE:-$build}
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)
root=$cache/sysroot-$arch

# The target's packages: what the build links and the tests run with.
wanted=(libsdl1.2-dev libsdl-ttf2.0-dev libsdl-image1.2-dev libpng-dev libgtest-dev
        libc6-dev libstdc++-12-dev libgcc-12-dev)
# The stamp names what the root was made of; another recipe makes it anew.
recipe="${wanted[*]}; no sdl12-compat"
stamp="$root/.qel-packages"
if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$recipe" ]; then
  say "making the target root in $root"
  apt=$cache/apt-$arch
  rm -rf "$apt" "$root"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/debs" "$root"
  : >"$apt/status"
  # Its own lists, cache and (empty) package status, for ARCH alone.
  opts=(-o "Dir::State=$apt" -o "Dir::State::Lists=$apt/lists" -o "Dir::State::status=$apt/status"
        -o "Dir::Cache=$apt/cache" -o "APT::Architecture=$arch" -o "APT::Architectures=$arch"
        -o "Debug::NoLocking=1" -o "APT::Sandbox::User=root")
  apt-get "${opts[@]}" update -qq
  # Every package the wanted ones need, whatever is installed on the host.
  # Alternatives are followed too: leave out sdl12-compat, which offers
  # itself for libsdl1.2-dev and would put its own libSDL beside SDL 1.2.
  mapfile -t closure < <(apt-cache "${opts[@]}" depends --recurse --no-recommends --no-suggests \
      --no-conflicts --no-breaks --no-replaces --no-enhances "${wanted[@]}" |
    grep -E '^[a-z0-9]' | sed 's/:.*$//' | grep -v '^libsdl1\.2-compat' | sort -u)
  # Packages with no candidate for ARCH (virtual ones) have nothing to fetch.
  fetch=()
  for p in "${closure[@]}"; do
    if apt-cache "${opts[@]}" show --no-all-versions "$p" >/dev/null 2>&1; then
      fetch+=("$p")
    fi
  done
  (cd "$apt/debs" && apt-get "${opts[@]}" download -qq "${fetch[@]}")
  for deb in "$apt/debs"/*.deb; do
    dpkg-deb -x "$deb" "$root"
  done
  # Absolute links inside the root (libm.so -> /lib/...) point into it.
  while IFS= read -r link; do
    target=$(readlink "$link")
    ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$root$target")" "$link"
  done < <(find "$root" -type l -lname '/*')
  rm -rf "$apt"
  echo "$recipe" >"$stamp"
  say "target root ready: ${#fetch[@]} packages"
fi

# Programs of the target started by path (the tool, the demo, the examples)
# run through qemu; the handler comes from qemu-user-binfmt's own file.
binfmt=/proc/sys/fs/binfmt_misc
if [ ! -e "$binfmt/qemu-$qemu" ]; then
  if [ ! -e "$binfmt/register" ]; then
    $sudo mount -t binfmt_misc binfmt_misc "$binfmt"
  fi
  conf=/usr/lib/binfmt.d/qemu-$qemu.conf
  [ -f "$conf" ] || { say "no $conf (package qemu-user-binfmt)"; exit 1; }
  $sudo sh -c "cat '$conf' > '$binfmt/register'"
  say "registered the binfmt_misc handler qemu-$qemu"
fi
[ "$(cat "$binfmt/status")" = enabled ] || { say "binfmt_misc is disabled"; exit 1; }

# The target's SDL headers, not the host's: Debian's cross compilers search
# the host's /usr/include last, where SDL_config.h says little-endian.
config=$(echo '#include <SDL/SDL.h>' |
  "$triple-g++" --sysroot="$root" -x c++ -E -H -o /dev/null - 2>&1 |
  awk '/SDL_config\.h/ && !seen { print $2; seen = 1 }')
case "$config" in
  "$root"/*) ;;
  *) say "<SDL/SDL.h> takes SDL_config.h from '$config', not from the target root"; exit 1 ;;
esac

export QEMU_LD_PREFIX=$root
export QEL_CROSS_TRIPLE=$triple QEL_CROSS_SYSROOT=$root QEL_CROSS_PROCESSOR=$processor
export QEL_CROSS_EMULATOR="qemu-$qemu -L $root"
# Quiet unless something fails; then the end of what the step printed.
quiet() {
  local log=$build/cross-step.log
  if ! "$@" >"$log" 2>&1; then
    tail -n 40 "$log"
    say "failed: $*"
    exit 1
  fi
}
quiet cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/cross-toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
say "building with $triple-g++"
quiet cmake --build "$build" -j "$jobs"
say "running the test suite under qemu-$qemu"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
