#!/usr/bin/env bash
# Installs the built project into a fresh prefix that is not a system
# directory, then, with no library path set:
#   - runs the installed programs (qel --version, qel-demo --headless) and
#     finds the tool's manual page;
#   - builds a program outside the tree against the prefix, once with
#     pkg-config and once with find_package, each loading the default font
#     and theme from the data directory that the package reports;
#   - builds the same program with a wrong data directory and expects it to
#     fail, so that the check above cannot pass by accident;
#   - builds a program that needs no file, checks that the looks built into
#     the library are the installed files, then moves share/qel away and runs
#     it from an empty directory: it draws a themed screen with text, a list
#     and a button from the built-in looks alone.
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
  linkpath="$root/usr/lib/$QEL_CROSS_TRIPLE:$root/lib/$QEL_CROSS_TRIPLE"
  cxx=("$QEL_CROSS_TRIPLE-g++" --sysroot="$root" -Wl,-rpath-link,"$linkpath")
  objdump=$QEL_CROSS_TRIPLE-objdump
  cmake_cross=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")
  export PKG_CONFIG_LIBDIR="$root/usr/lib/$QEL_CROSS_TRIPLE/pkgconfig:$root/usr/share/pkgconfig"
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
fail() { echo "install and consume: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
libdir=$(dirname "$(find "$prefix" -name 'libqel.so' | head -n 1)")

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
  "$prefix/bin/qel-demo" --headless --screenshots "$work/shots" >"$work/demo.log" 2>&1 ||
    { cat "$work/demo.log"; fail "installed qel-demo --headless failed"; }
fi

# pkg-config: the data directory is the installed share/qel.
datadir=$(pkg-config --variable=datadir qel)
[ "$(cd "$datadir" && pwd -P)" = "$(cd "$prefix/share/qel" && pwd -P)" ] ||
  fail "pkg-config datadir '$datadir' is not $prefix/share/qel"
"${cxx[@]}" -o "$work/pc-consumer" "$src/tests/consumer/main.cpp" -DQEL_DATADIR="\"$datadir\"" \
  $(pkg-config --cflags --libs qel) -Wl,-rpath,"$libdir"
"$work/pc-consumer"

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
echo "install and consume: ok"
