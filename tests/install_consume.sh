#!/usr/bin/env bash
# Installs the built project into a fresh prefix that is not a system
# directory, then, with no library path set:
#   - runs the installed programs (qel --version, qel-demo --headless) and
#     finds their manual pages;
#   - builds a program outside the tree against the prefix, once with
#     pkg-config and once with find_package, each loading the default font
#     and theme from the data directory that the package reports;
#   - builds the same program with a wrong data directory and expects it to
#     fail, so that the check above cannot pass by accident;
#   - compiles every installed header alone (tests/consumer/headers/, one
#     translation unit each, in C++11) and links the units together;
#   - builds a program that needs no file, checks that the looks built into
#     the library are the installed files, then moves share/qel away and runs
#     it from an empty directory: it draws a themed screen with text, a list
#     and a button from the built-in looks alone;
#   - builds the installed examples from share/doc/qel/examples with their
#     CMakeLists.txt, and one of them with the command at its top and the
#     run-path flag the README gives, and plays each headless;
#   - builds qel again as a static library, installs it into a second prefix
#     and links the consumer to it with pkg-config --static and with
#     find_package, checking that the programs do not need libqel.so.
#   install_consume.sh BUILD_DIR SOURCE_DIR [TOOLCHAIN_FILE]
# With a toolchain file (a cross build: QEL_CROSS_TRIPLE and QEL_CROSS_SYSROOT
# in the environment, see cmake/cross-toolchain.cmake) the programs are built
# with the target's compiler against the target root, and the prefix lies
# inside that root so that pkg-config and CMake find both it and SDL there;
# the programs run through qemu as every target program does.
set -euo pipefail
build=$1
src=$2
toolchain=${3:-}
if [ -n "$toolchain" ]; then
  root=$QEL_CROSS_SYSROOT
  mkdir -p "$root/tmp"
  work=$(mktemp -d "$root/tmp/qel-install.XXXXXX")
  # The root's library directories (i386-linux-gnu for i686-linux-gnu).
  multiarch=${QEL_CROSS_MULTIARCH:-$QEL_CROSS_TRIPLE}
  linkpath="$root/usr/lib/$multiarch:$root/lib/$multiarch"
  cxx=("$QEL_CROSS_TRIPLE-g++" --sysroot="$root" -Wl,-rpath-link,"$linkpath")
  # Run directly (i386): the programs name the root's loader, which finds
  # the root's libraries through the LD_LIBRARY_PATH scripts/cross.sh set.
  if [ -n "${QEL_CROSS_LOADER:-}" ]; then
    cxx+=(-Wl,--dynamic-linker="$QEL_CROSS_LOADER")
    target_libs=${LD_LIBRARY_PATH:-}
  fi
  objdump=$QEL_CROSS_TRIPLE-objdump
  cmake_cross=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")
  export PKG_CONFIG_LIBDIR="$root/usr/lib/$multiarch/pkgconfig:$root/usr/share/pkgconfig"
  export PKG_CONFIG_SYSROOT_DIR=$root
else
  work=$(mktemp -d)
  cxx=(c++)
  objdump=objdump
  cmake_cross=()
fi
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
unset LD_LIBRARY_PATH
[ -z "${target_libs:-}" ] || export LD_LIBRARY_PATH=$target_libs
fail() { echo "install and consume: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
libdir=$(dirname "$(find "$prefix" -name 'libqel.so' | head -n 1)")
# CMake takes the root's path off the run paths of what it builds (the root
# is / on the target, and to qemu -L): run directly, the installed library is
# found through LD_LIBRARY_PATH instead.
[ -z "${target_libs:-}" ] || export LD_LIBRARY_PATH=$target_libs:$libdir

# The shared library carries its major version in its SONAME.
soname=$("$objdump" -p "$libdir/libqel.so" | awk '/SONAME/ {print $2}')
case "$soname" in
  libqel.so.[0-9]*) ;;
  *) fail "unexpected SONAME: $soname" ;;
esac

# The licence and the font's licence are installed with the documentation.
for f in LICENSE README-font.txt CHANGELOG.md; do
  [ -f "$prefix/share/doc/qel/$f" ] || fail "share/doc/qel/$f is not installed"
done

export PKG_CONFIG_PATH=$libdir/pkgconfig
version=$(pkg-config --modversion qel)
[ -n "$version" ] || fail "qel.pc gives no version"

# Installed programs run from the prefix as they are; the tool comes with
# its manual page.
if [ -x "$prefix/bin/qel" ]; then
  [ -f "$prefix/share/man/man1/qel.1" ] || fail "share/man/man1/qel.1 is not installed"
  out=$("$prefix/bin/qel" --version) || fail "installed qel --version failed"
  case "$out" in
    "qel $version (library $version)") ;;
    *) fail "qel --version printed '$out', wanted version $version" ;;
  esac
fi
if [ -x "$prefix/bin/qel-demo" ]; then
  [ -f "$prefix/share/man/man1/qel-demo.1" ] || fail "share/man/man1/qel-demo.1 is not installed"
  "$prefix/bin/qel-demo" --headless --screenshots "$work/shots" >"$work/demo.log" 2>&1 ||
    { cat "$work/demo.log"; fail "installed qel-demo --headless failed"; }
  # Its pictures come from its installation, never from the build tree
  # (which is still there): drawn in memory when none were installed.
  pictures=$(sed -n 's/^qel-demo: pictures from //p' "$work/demo.log")
  if [ -f "$prefix/share/qel/demo-weather.spr" ]; then
    [ -n "$pictures" ] && [ "$(cd "$pictures" && pwd -P)" = "$(cd "$prefix/share/qel" && pwd -P)" ] ||
      { cat "$work/demo.log"; fail "installed qel-demo did not read its pictures from $prefix/share/qel"; }
  else
    grep -q '^qel-demo: pictures drawn at start-up' "$work/demo.log" ||
      { cat "$work/demo.log"; fail "installed qel-demo read pictures from outside its installation"; }
  fi
fi

# pkg-config: the data directory is the installed share/qel.
datadir=$(pkg-config --variable=datadir qel)
[ "$(cd "$datadir" && pwd -P)" = "$(cd "$prefix/share/qel" && pwd -P)" ] ||
  fail "pkg-config datadir '$datadir' is not $prefix/share/qel"
"${cxx[@]}" -o "$work/pc-consumer" "$src/tests/consumer/main.cpp" -DQEL_DATADIR="\"$datadir\"" \
  $(pkg-config --cflags --libs qel) -Wl,-rpath,"$libdir"
"$work/pc-consumer"

# Every installed header compiles alone, in the library's C++11, in a unit
# of its own that uses a name from it; linked together, the units show that
# no header defines anything twice. A header without a unit fails.
objects=()
for header in "$prefix"/include/qel/*.h; do
  name=$(basename "$header" .h)
  unit=$src/tests/consumer/headers/$name.cpp
  [ -f "$unit" ] || fail "no translation unit tests/consumer/headers/$name.cpp for <qel/$name.h>"
  "${cxx[@]}" -std=c++11 -Wall -Wextra -c -o "$work/header-$name.o" "$unit" \
    $(pkg-config --cflags qel) || fail "<qel/$name.h> does not compile alone"
  objects+=("$work/header-$name.o")
done
[ "${#objects[@]}" -gt 1 ] || fail "no header installed in include/qel/"
"${cxx[@]}" -o "$work/headers-alone" "${objects[@]}" "$src/tests/consumer/headers/main.cpp" \
  $(pkg-config --cflags --libs qel) -Wl,-rpath,"$libdir" || fail "the headers' units do not link"
"$work/headers-alone" || fail "the program of the headers' units failed"

# The same program given an empty directory must fail.
mkdir "$work/empty"
"${cxx[@]}" -o "$work/wrong-consumer" "$src/tests/consumer/main.cpp" -DQEL_DATADIR="\"$work/empty\"" \
  $(pkg-config --cflags --libs qel) -Wl,-rpath,"$libdir"
if "$work/wrong-consumer" >/dev/null; then
  fail "the consumer found a font in an empty directory"
fi

# find_package: qel_DATADIR, and the version file accepts the installed version.
cmake -S "$src/tests/consumer" -B "$work/cm" "${cmake_cross[@]}" -DCMAKE_PREFIX_PATH="$prefix" \
  -DQEL_WANT_VERSION="$version" >/dev/null
cmake --build "$work/cm" >/dev/null
"$work/cm/consumer"

# No file at all: the built-in looks, first against the installed files (the
# same bytes, the same screen), then with share/qel gone.
"${cxx[@]}" -o "$work/builtin-looks" "$src/tests/consumer/builtin_looks.cpp" \
  $(pkg-config --cflags --libs qel) -Wl,-rpath,"$libdir"
"$work/builtin-looks" "$prefix/share/qel" ||
  fail "the built-in looks are not the installed files"
mv "$prefix/share/qel" "$work/share-qel-moved-away"
mkdir "$work/nothing-here"
(cd "$work/nothing-here" && "$work/builtin-looks") ||
  fail "the program using only the built-in looks failed without share/qel"
mv "$work/share-qel-moved-away" "$prefix/share/qel"

# The installed examples: all of them with their CMakeLists.txt, first_button
# also with the one command at its top plus the run-path flag. Each plays
# its script headless in a directory of its own (the dialogs list it).
examples=$prefix/share/doc/qel/examples
[ -f "$examples/CMakeLists.txt" ] || fail "share/doc/qel/examples/CMakeLists.txt is not installed"
cmake -S "$examples" -B "$work/examples" "${cmake_cross[@]}" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/examples" >/dev/null 2>"$work/examples.log" ||
  { cat "$work/examples.log"; fail "the installed examples do not build"; }
ran=0
for example in "$examples"/*.cpp; do
  name=$(basename "$example" .cpp)
  mkdir "$work/run-$name"
  (cd "$work/run-$name" && SDL_VIDEODRIVER=dummy "$work/examples/$name" --headless >/dev/null) ||
    fail "the installed example $name failed"
  ran=$((ran + 1))
done
[ "$ran" -gt 0 ] || fail "no example in share/doc/qel/examples"
top=$(sed -nE 's|^//   c\+\+ -o first_button first_button.cpp (.*)$|\1|p' "$examples/first_button.cpp")
[ "$top" = '$(pkg-config --cflags --libs qel)' ] ||
  fail "first_button.cpp does not start with its build command"
"${cxx[@]}" -o "$work/first_button" "$examples/first_button.cpp" $(pkg-config --cflags --libs qel) \
  -Wl,-rpath,"$(pkg-config --variable=libdir qel)"
(cd "$work/run-first_button" && SDL_VIDEODRIVER=dummy "$work/first_button" --headless >/dev/null) ||
  fail "first_button built with the command at its top failed"

# A static libqel: its qel.pc and CMake package bring what it links to.
cmake -S "$src" -B "$work/static" "${cmake_cross[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQEL_SHARED=OFF -DQEL_BUILD_TESTS=OFF -DQEL_BUILD_TOOLS=OFF -DQEL_BUILD_EXAMPLES=OFF \
  >"$work/static.log" 2>&1 || { cat "$work/static.log"; fail "the static build does not configure"; }
cmake --build "$work/static" -j "${QEL_JOBS:-2}" >>"$work/static.log" 2>&1 ||
  { tail -n 40 "$work/static.log"; fail "the static build failed"; }
sprefix=$work/static-prefix
cmake --install "$work/static" --prefix "$sprefix" >/dev/null
slibdir=$(dirname "$(find "$sprefix" -name 'libqel.a' | head -n 1)")
[ -f "$slibdir/libqel.a" ] || fail "the static build installed no libqel.a"
[ -z "$(find "$sprefix" -name 'libqel.so*')" ] || fail "the static build installed a libqel.so"
grep -q '^Libs.private:' "$slibdir/pkgconfig/qel.pc" || fail "the static qel.pc has no Libs.private"
needs_no_libqel() {
  if "$objdump" -p "$1" | grep -q 'NEEDED.*libqel'; then
    fail "$1 needs libqel.so although it was linked to the static library"
  fi
}
sdatadir=$(PKG_CONFIG_PATH=$slibdir/pkgconfig pkg-config --variable=datadir qel)
"${cxx[@]}" -o "$work/static-pc-consumer" "$src/tests/consumer/main.cpp" \
  -DQEL_DATADIR="\"$sdatadir\"" $(PKG_CONFIG_PATH=$slibdir/pkgconfig pkg-config --static --cflags --libs qel)
needs_no_libqel "$work/static-pc-consumer"
"$work/static-pc-consumer" >/dev/null || fail "the consumer linked with pkg-config --static failed"
cmake -S "$src/tests/consumer" -B "$work/static-cm" "${cmake_cross[@]}" -DCMAKE_PREFIX_PATH="$sprefix" \
  -DQEL_WANT_VERSION="$version" >/dev/null
cmake --build "$work/static-cm" >/dev/null
needs_no_libqel "$work/static-cm/consumer"
"$work/static-cm/consumer" >/dev/null || fail "the consumer linked through find_package to the static library failed"
echo "install and consume: ok"
