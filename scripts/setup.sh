#!/usr/bin/env bash
# Installs, with Debian's packages, exactly what the build and the tests need
# and is not there yet. Quick and silent when everything is present.
#   scripts/setup.sh          packages to build, run the demo and run the tests
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libsdl1.2-dev            # the library's one dependency
  libgtest-dev             # tests
  libsdl-ttf2.0-dev        # the qel tool's font maker
  libsdl-image1.2-dev      # the qel tool reads PNG
)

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
