#!/usr/bin/env bash
# Installs the built library into a fresh prefix, then builds and runs a
# program outside the tree against it, once with pkg-config and once with
# find_package.
#   install_consume.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
libdir=$(dirname "$(find "$prefix" -name 'libqel.so' | head -n 1)")
export LD_LIBRARY_PATH=$libdir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}

# The shared library carries its major version in its SONAME.
soname=$(objdump -p "$libdir/libqel.so" | awk '/SONAME/ {print $2}')
case "$soname" in
  libqel.so.[0-9]*) ;;
  *) echo "unexpected SONAME: $soname"; exit 1 ;;
esac

# pkg-config
export PKG_CONFIG_PATH=$libdir/pkgconfig
c++ -o "$work/pc-consumer" "$src/tests/consumer/main.cpp" $(pkg-config --cflags --libs qel)
"$work/pc-consumer"

# find_package
cmake -S "$src/tests/consumer" -B "$work/cm" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cm" >/dev/null
"$work/cm/consumer"
echo "install and consume: ok"
