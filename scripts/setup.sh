#!/usr/bin/env bash
# Installs, with Debian's packages, exactly what is needed and is not there
# yet; quick and silent when everything is present.
#   scripts/setup.sh            build, demo and every test (the default)
#   scripts/setup.sh build      only the library's build (compiler, CMake, SDL 1.2)
#   scripts/setup.sh demo       only what the demo needs (the build and libpng)
#   scripts/setup.sh bench      also the benchmarks' peers (SDL_gfx, GUIChan)
#   scripts/setup.sh ci         also the sanitizer, fuzzing and sdl12-compat runs
#                               and the API reference
#   scripts/setup.sh docs       also the API reference (Doxygen)
#   scripts/setup.sh cross-ARCH also the cross compiler for ARCH (s390x,
#                               armhf, arm64, mipsel, armel, mips64el, ppc64el,
#                               i386) and, but for i386, qemu-user to run it
# While another apt-get or dpkg holds the package manager's lock (a freshly
# booted machine running its automatic updates does), it waits for it, up to
# QEL_SETUP_LOCK_WAIT seconds (default 300), saying so. Run neither as root
# nor with sudo at hand, it prints the apt-get line to run as root and exits
# with status 1.
set -euo pipefail

build=(
  g++ cmake make pkg-config
  libsdl1.2-dev            # the library's one dependency
)
packages=(
  "${build[@]}"
  libgtest-dev             # tests
  libsdl-ttf2.0-dev        # the qel tool's font maker
  libsdl-image1.2-dev      # the qel tool and the demo read and write PNG
  xvfb xdotool x11-utils   # the end-to-end test in a real X server
  xclip                    # the desktop clipboard's end-to-end test
  imagemagick              # screenshots of that test
  libpng-dev               # the demo writes its screenshots as PNG
  groff-base               # the test that renders the manual pages
)
profiles=(build demo bench ci docs cross-s390x cross-armhf cross-arm64 cross-mipsel cross-armel
          cross-mips64el cross-ppc64el cross-i386)
qemu=(qemu-user qemu-user-binfmt)
for profile in "$@"; do
  case "$profile" in
    build) packages=("${build[@]}") ;;
    demo) packages=("${build[@]}" libpng-dev) ;;
    bench) packages+=(libbenchmark-dev libsdl-gfx1.2-dev libguichan-dev) ;;
    ci) packages+=(clang libclang-rt-14-dev libsdl2-2.0-0 valgrind libbenchmark-dev libsdl-gfx1.2-dev libguichan-dev doxygen) ;;
    docs) packages+=(doxygen) ;;
    cross-s390x) packages+=(g++-s390x-linux-gnu "${qemu[@]}") ;;
    cross-armhf) packages+=(g++-arm-linux-gnueabihf "${qemu[@]}") ;;
    cross-arm64) packages+=(g++-aarch64-linux-gnu "${qemu[@]}") ;;
    cross-mipsel) packages+=(g++-mipsel-linux-gnu "${qemu[@]}") ;;
    cross-armel) packages+=(g++-arm-linux-gnueabi "${qemu[@]}") ;;
    cross-mips64el) packages+=(g++-mips64el-linux-gnuabi64 "${qemu[@]}") ;;
    cross-ppc64el) packages+=(g++-powerpc64le-linux-gnu "${qemu[@]}") ;;
    # The kernel runs i386 programs itself: no qemu. The compiler is an amd64
    # package; nothing of the i386 architecture is installed on the host.
    cross-i386) packages+=(g++-i686-linux-gnu) ;;
    *) echo "setup: unknown profile '$profile' (known: ${profiles[*]})" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

install_line="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "setup: these packages are missing and installing them needs root; as root, run:" >&2
    echo "  $install_line" >&2
    exit 1
  fi
  sudo="sudo"
fi

lock_wait=${QEL_SETUP_LOCK_WAIT:-300}
lock_poll=${QEL_SETUP_LOCK_POLL:-5}
# apt-get with these arguments, waiting while the package manager is locked.
apt() {
  local waited=0 status out
  while :; do
    status=0
    out=$($sudo env DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>&1) || status=$?
    [ "$status" -eq 0 ] && return 0
    if ! grep -qE 'Could not get lock|Unable to acquire|Unable to lock' <<<"$out"; then
      printf '%s\n' "$out" >&2
      return "$status"
    fi
    if [ "$waited" -ge "$lock_wait" ]; then
      printf '%s\n' "$out" >&2
      echo "setup: the package manager is still locked after ${waited}s; when it is free, run:" >&2
      echo "  ${sudo:+sudo sh -c '}$install_line${sudo:+'}" >&2
      return "$status"
    fi
    if [ "$waited" -eq 0 ]; then
      echo "setup: another program holds the package manager's lock (automatic updates?);" \
           "waiting for it, ${lock_wait}s at most"
    fi
    sleep "$lock_poll"
    waited=$((waited + lock_poll))
  done
}

echo "setup: installing ${missing[*]}"
apt update -qq
apt install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
