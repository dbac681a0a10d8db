#!/usr/bin/env bash
# Cross-builds the whole project for another machine with Debian's cross
# compilers and runs the whole test suite there: under qemu-user, or, for
# i386, directly (an x86-64 kernel runs 32-bit x86 programs itself).
#   scripts/cross.sh ARCH [BUILD_DIR]
#     ARCH       one of Debian 12's release architectures: s390x (64-bit
#                big-endian), armhf (32-bit ARMv7, hard float), arm64, mipsel
#                (32-bit MIPS), armel (ARMv5, soft float), mips64el, ppc64el
#                (64-bit little-endian POWER), i386 (32-bit x86, x87 floats)
#     BUILD_DIR  default build-cross-ARCH
#   scripts/cross.sh all [BUILD_PREFIX]
#     every machine one after another (build dirs BUILD_PREFIX-ARCH, default
#     build-cross-ARCH), then a table of machines, tests passed and time;
#     fails when any machine fails
# The target root (the target's own Debian packages of SDL 1.2, GoogleTest,
# SDL_ttf, SDL_image, libpng and the C and C++ runtimes, unpacked with
# dpkg-deb) is made through a private apt configuration: nothing is installed
# for the foreign architecture and the host's package state is not touched.
# It is kept in QEL_CROSS_CACHE (default ${XDG_CACHE_HOME:-~/.cache}/qel-cross),
# outside the build, and reused while the list of packages it was made of is
# the same, so another clone on the same machine uses it too. Programs that
# tests start by path run through a binfmt_misc handler for qemu, which the
# script registers when it is missing (that needs root).
# QEL_JOBS (default: the number of processors) sets the build's and the
# suite's parallel jobs. The tests' watchdogs get QEL_TEST_TIME_SCALE (default
# 20 under qemu, 1 on i386) for an emulated machine's slowness.
set -euo pipefail
cd "$(dirname "$0")/.."

machines=(i386 s390x armhf arm64 mipsel armel mips64el ppc64el)
usage() { echo "usage: scripts/cross.sh ARCH|all [BUILD_DIR]  (ARCH: ${machines[*]})" >&2; exit 2; }
arch=${1:-}

if [ "$arch" = all ]; then
  prefix=${2:-build-cross}
  rows=()
  failed=0
  for m in "${machines[@]}"; do
    log=$(mktemp)
    start=$(date +%s)
    status=0
    bash "$0" "$m" "$prefix-$m" 2>&1 | tee "$log" || status=$?
    took=$(($(date +%s) - start))
    # ctest's closing line: "100% tests passed, 0 tests failed out of 1401".
    line=$(grep -E 'tests passed, [0-9]+ tests failed out of' "$log" | tail -1 || true)
    if [ -n "$line" ]; then
      total=${line##* }
      bad=$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$line")
      passed="$((total - bad)) of $total"
    else
      passed="none run"
    fi
    [ "$status" -eq 0 ] || failed=1
    rows+=("$(printf '| %-8s | %-12s | %2dm%02ds | %s |' "$m" "$passed" $((took / 60)) $((took % 60)) \
      "$([ "$status" -eq 0 ] && echo passed || echo FAILED)")")
    rm -f "$log"
  done
  echo
  echo "| machine  | tests passed | time   | result |"
  echo "|----------|--------------|--------|--------|"
  printf '%s\n' "${rows[@]}"
  exit "$failed"
fi

# triple: the compiler's; multiarch: the target root's library directories;
# qemu: the emulator (none: run directly); processor: CMAKE_SYSTEM_PROCESSOR.
case "$arch" in
  s390x) triple=s390x-linux-gnu; qemu=s390x; processor=s390x ;;
  armhf) triple=arm-linux-gnueabihf; qemu=arm; processor=armv7l ;;
  arm64) triple=aarch64-linux-gnu; qemu=aarch64; processor=aarch64 ;;
  mipsel) triple=mipsel-linux-gnu; qemu=mipsel; processor=mipsel ;;
  armel) triple=arm-linux-gnueabi; qemu=arm; processor=armv5tel ;;
  mips64el) triple=mips64el-linux-gnuabi64; qemu=mips64el; processor=mips64 ;;
  ppc64el) triple=powerpc64le-linux-gnu; qemu=ppc64le; processor=ppc64le ;;
  i386) triple=i686-linux-gnu; multiarch=i386-linux-gnu; qemu=""; processor=i686 ;;
  *) usage ;;
esac
multiarch=${multiarch:-$triple}
build=${2:-build-cross-$arch}
jobs=${QEL_JOBS:-$(nproc 2>/dev/null || echo 2)}
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
say() { echo "cross $arch: $*"; }

bash scripts/setup.sh "cross-$arch"
mkdir -p "$build"
build=$(cd "$build" && pwd)
cache=${QEL_CROSS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/qel-cross}
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)
root=$cache/sysroot-$arch

# The target's packages: what the build links and the tests run with.
wanted=(libsdl1.2-dev libsdl-ttf2.0-dev libsdl-image1.2-dev libpng-dev libgtest-dev
        libc6-dev libstdc++-12-dev libgcc-12-dev)
# The stamp names what the root was made of; another recipe makes it anew.
recipe="$arch: ${wanted[*]}; no sdl12-compat"
stamp="$root/.qel-packages"
# One run at a time makes a machine's root (two clones may share the cache).
exec 9>"$cache/$arch.lock"
flock 9
if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$recipe" ]; then
  say "making the target root in $root"
  started=$(date +%s)
  apt=$cache/apt-$arch
  new=$root.new
  rm -rf "$apt" "$new"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/debs" "$new"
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
  # Packages with no candidate for ARCH (virtual ones) have nothing to fetch:
  # one look-up for the whole set names those that have one.
  mapfile -t fetch < <(apt-cache "${opts[@]}" show --no-all-versions "${closure[@]}" 2>/dev/null |
    sed -n 's/^Package: //p' | sort -u)
  (cd "$apt/debs" && apt-get "${opts[@]}" download -qq "${fetch[@]}")
  for deb in "$apt/debs"/*.deb; do
    dpkg-deb -x "$deb" "$new"
  done
  # Absolute links inside the root (libm.so -> /lib/...) point into it.
  while IFS= read -r link; do
    # Relative to where the link will be once the root is in place.
    target=$(readlink "$link")
    dir=$(dirname "$link")
    ln -sfn "$(realpath -m --relative-to="$root${dir#"$new"}" "$root$target")" "$link"
  done < <(find "$new" -type l -lname '/*')
  rm -rf "$apt" "$root"
  mv "$new" "$root"
  echo "$recipe" >"$stamp"
  say "target root ready: ${#fetch[@]} packages in $(($(date +%s) - started))s"
else
  say "reusing the target root in $root"
fi
flock -u 9

export QEL_CROSS_TRIPLE=$triple QEL_CROSS_MULTIARCH=$multiarch QEL_CROSS_SYSROOT=$root
export QEL_CROSS_PROCESSOR=$processor QEL_CROSS_NO_DEBUG_INFO=1
if [ -n "$qemu" ]; then
  # Programs of the target started by path (the tool, the demo, the
  # examples) run through qemu; the handler comes from qemu-user-binfmt's
  # own file.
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
  export QEMU_LD_PREFIX=$root
  export QEL_CROSS_EMULATOR="qemu-$qemu -L $root"
  export QEL_TEST_TIME_SCALE=${QEL_TEST_TIME_SCALE:-20}
  # The partial-update storms and the other randomised scripts (redraws,
  # the fast paths against their per-pixel forms) are most of the suite's
  # time under emulation: an eighth of their length (500 of the storm's 4000
  # events) there still covers the machine's byte order and layouts (the
  # host runs them whole; tests/support/qeltest_watchdog.h, ScriptLength).
  export QEL_TEST_STORM_EVENTS=${QEL_TEST_STORM_EVENTS:-500}
  runner="qemu-$qemu"
else
  # Run directly: the programs name the target root's own loader (the
  # toolchain file links them so), which finds the root's libraries through
  # LD_LIBRARY_PATH: every directory of the root that holds some, those that
  # libraries name by their run path included (pulseaudio/). The host's
  # 64-bit programs skip the libraries of the wrong class.
  loader=$root/lib/ld-linux.so.2
  [ -e "$loader" ] || { say "no loader $loader in the target root"; exit 1; }
  libs=$(find "$root/lib/$multiarch" "$root/usr/lib/$multiarch" -name '*.so*' -printf '%h\n' |
    sort -u | paste -sd:)
  # The emulator is env, which only runs the program: without one CMake
  # would not run the built programs of its build steps by path.
  export QEL_CROSS_LOADER=$loader QEL_CROSS_EMULATOR=env
  export LD_LIBRARY_PATH=$libs${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
  export QEL_TEST_TIME_SCALE=${QEL_TEST_TIME_SCALE:-1}
  runner="the kernel, directly"
fi

# The target's SDL headers, not the host's: Debian's cross compilers search
# the host's /usr/include last, where SDL_config.h says little-endian.
config=$(echo '#include <SDL/SDL.h>' |
  "$triple-g++" --sysroot="$root" -x c++ -E -H -o /dev/null - 2>&1 |
  awk '/SDL_config\.h/ && !seen { print $2; seen = 1 }')
case "$config" in
  "$root"/*) ;;
  *) say "<SDL/SDL.h> takes SDL_config.h from '$config', not from the target root"; exit 1 ;;
esac

# Quiet unless something fails; then the end of what the step printed.
quiet() {
  local log=$build/cross-step.log
  if ! "$@" >"$log" 2>&1; then
    tail -n 40 "$log"
    say "failed: $*"
    exit 1
  fi
}
# The benchmarks and fuzzers are not run on other machines: not built either;
# nor is debug information (QEL_CROSS_NO_DEBUG_INFO above).
quiet cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/cross-toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQEL_BUILD_BENCH=OFF -DQEL_BUILD_FUZZ=OFF
say "building with $triple-g++"
quiet cmake --build "$build" -j "$jobs"
say "running the test suite through $runner"
# Two tests more than QEL_JOBS: some mostly sleep (as in scripts/test.sh).
ctest --test-dir "$build" --output-on-failure -j "$((jobs + 2))"
