#!/usr/bin/env bash
# qel as a part of another project (tests/parent): the parent takes it in
# with add_subdirectory and with FetchContent of a local path, and has its
# own target settings_panel, a name qel's examples also use.
#   - add_subdirectory, qel's defaults: the parent builds; its ctest -N lists
#     its one test and nothing of qel's; its install holds its program and
#     no qel file; its cache holds no build type and nothing of qel's beyond
#     what finding qel's dependencies writes.
#   - FetchContent, the parent asking for qel's examples, its install rules
#     and a shared library: settings_panel still builds beside qel's
#     example of that name, ctest -N still lists the one test, and the
#     install now holds qel's library, headers and installed examples.
#   parent_project.sh SOURCE_DIR [TOOLCHAIN_FILE]
set -euo pipefail
src=$1
toolchain=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { printf 'parent project: %b\n' "$*"; exit 1; }
cmake_cross=()
[ -n "$toolchain" ] && cmake_cross=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")
jobs=${QEL_JOBS:-2}

# The cache entries a project's configure wrote, but for CMake's internal ones.
entries() {
  grep -E '^[A-Za-z_][A-Za-z0-9_.+-]*:[A-Z]+=' "$1/CMakeCache.txt" |
    grep -vE ':(INTERNAL|STATIC)=' | sed 's/=.*//' | sort
}
configure() {
  local dir=$1; shift
  cmake -S "$src/tests/parent" -B "$dir" "${cmake_cross[@]}" -DQEL_DIR="$src" "$@" \
    >"$dir.log" 2>&1 || { cat "$dir.log"; fail "configure failed ($*)"; }
}
build_and_list() {
  local dir=$1
  cmake --build "$dir" -j "$jobs" >"$dir.build.log" 2>&1 ||
    { tail -n 40 "$dir.build.log"; fail "the parent did not build ($dir)"; }
  local tests
  tests=$(cd "$dir" && ctest -N | sed -n 's/^ *Test *#[0-9]*: //p')
  [ "$tests" = parent_settings_panel ] ||
    fail "ctest -N of the parent lists more than its own test:\n$tests"
  (cd "$dir" && ctest --output-on-failure >/dev/null) || fail "the parent's own test failed"
}

# The parent alone: the cache entries that are its own.
configure "$work/alone" -DQEL_HOW=none
entries "$work/alone" >"$work/alone.entries"

# 1. add_subdirectory with qel's defaults.
configure "$work/sub" -DQEL_HOW=subdirectory
build_and_list "$work/sub"
grep -q '^CMAKE_BUILD_TYPE:STRING=$' "$work/sub/CMakeCache.txt" ||
  fail "the parent's cache got a build type: $(grep '^CMAKE_BUILD_TYPE' "$work/sub/CMakeCache.txt")"
# What qel's part of the configure added: only what finding its dependencies
# writes (pkg-config, and the library behind its SDL module).
added=$(entries "$work/sub" | comm -13 "$work/alone.entries" - |
  grep -vE '^(PKG_CONFIG_[A-Z_]+|pkgcfg_lib_QEL_[A-Za-z0-9_]+):' || true)
[ -z "$added" ] || fail "qel wrote into the parent's cache:\n$added"
cmake --install "$work/sub" --prefix "$work/sub-prefix" >/dev/null
installed=$(cd "$work/sub-prefix" && find . -type f | sort)
[ "$installed" = ./bin/settings_panel ] ||
  fail "the parent's install holds more than its program:\n$installed"

# 2. FetchContent, asking for qel's examples, install rules and a shared library.
configure "$work/fetch" -DQEL_HOW=fetchcontent -DQEL_BUILD_EXAMPLES=ON -DQEL_INSTALL=ON \
  -DQEL_SHARED=ON
build_and_list "$work/fetch"
[ -x "$work/fetch/_deps/qel-build/examples/settings_panel" ] ||
  fail "qel's example settings_panel was not built beside the parent's"
cmake --install "$work/fetch" --prefix "$work/fetch-prefix" >/dev/null
for f in bin/settings_panel include/qel/qel.h include/qel/version.h lib/pkgconfig/qel.pc \
         share/doc/qel/examples/CMakeLists.txt share/doc/qel/examples/settings_panel.cpp; do
  [ -f "$work/fetch-prefix/$f" ] || fail "the install the parent asked for lacks $f"
done
ls "$work/fetch-prefix"/lib*/libqel.so* >/dev/null 2>&1 || ls "$work/fetch-prefix"/lib/*/libqel.so* \
  >/dev/null 2>&1 || fail "the install the parent asked for lacks the shared libqel"
echo "parent project: ok"
