#!/usr/bin/env bash
# Installs, with Debian's packages, exactly what is needed and is not there
# yet; quick and silent when everything is present.
#   scripts/setup.sh            build, demo and every test (the default)
#   scripts/setup.sh bench      also the benchmarks' peers (SDL_gfx, GUIChan)
#   scripts/setup.sh ci         also the sanitizer, fuzzing and sdl12-compat runs
#                               and the API reference
#   scripts/setup.sh docs       also the API reference (Doxygen)
#   scripts/setup.sh cross-ARCH also the cross compiler for ARCH (s390x,
#                               armhf, arm64, mipsel) and qemu-user to run it
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libsdl1.2-dev            # the library's one dependency
  libgtest-dev             # tests
  libsdl-ttf2.0-dev        # the qel tool's font maker
  libsdl-image1.2-dev      # the qel tool and the demo read and write PNG
  xvfb xdotool x11-utils   # the end-to-end test in a real X server
  imagemagick              # screenshots of that test
  libpng-dev               # the demo writes its screenshots as PNG
  groff-base               # the test that renders the qel tool's manual page
)
for profile in "$@"; do
  case "$profile" in
    bench) packages+=(libbenchmark-dev libsdl-gfx1.2-dev libguichan-dev) ;;
    ci) packages+=(clang libclang-rt-14-dev libsdl2-2.0-0 valgrind libbenchmark-dev libsdl-gfx1.2-dev libguichan-dev doxygen) ;;
    docs) packages+=(doxygen) ;;
    cross-s390x) packages+=(g++-s390x-linux-gnu qemu-user qemu-user-binfmt) ;;
    cross-armhf) packages+=(g++-arm-linux-gnueabihf qemu-user qemu-user-binfmt) ;;
    cross-arm64) packages+=(g++-aarch64-linux-gnu qemu-user qemu-user-binfmt) ;;
    cross-mipsel) packages+=(g++-mipsel-linux-gnu qemu-user qemu-user-binfmt) ;;
    *) echo "setup: unknown profile '$profile' (known: bench, ci, docs, cross-s390x, cross-armhf, cross-arm64, cross-mipsel)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
