#!/usr/bin/env bash
# scripts/setup.sh against stand-ins for id, sudo, dpkg-query and apt-get
# (nothing is installed): for each profile, without root and without sudo it
# prints the apt-get line and fails; with sudo it installs through it; as
# root it waits while the package manager is locked and then installs, or
# gives up after QEL_SETUP_LOCK_WAIT seconds saying so; with every package
# present it does nothing.
#   setup_script.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { printf 'setup.sh: %b\n' "$*"; exit 1; }

# A PATH of the few real tools the script uses and the stand-ins.
bin=$work/bin
mkdir "$bin"
for tool in bash env grep sleep cat; do
  ln -s "$(command -v "$tool")" "$bin/$tool"
done
cat >"$bin/id" <<'SH'
#!/bin/sh
echo "$FAKE_UID"
SH
cat >"$bin/dpkg-query" <<'SH'
#!/bin/sh
[ -n "$FAKE_ALL_INSTALLED" ] && printf 'install ok installed'
exit 0
SH
# Fails with apt-get's lock message the first FAKE_LOCKED times.
cat >"$bin/apt-get" <<'SH'
#!/bin/sh
n=$(cat "$FAKE_STATE/calls" 2>/dev/null || echo 0)
echo $((n + 1)) >"$FAKE_STATE/calls"
if [ "$n" -lt "$FAKE_LOCKED" ]; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
echo "apt-get $*" >>"$FAKE_STATE/log"
SH
cat >"$work/sudo" <<'SH'
#!/bin/sh
echo "sudo $1" >>"$FAKE_STATE/log"
exec "$@"
SH
chmod +x "$bin"/* "$work/sudo"

# run NAME UID SUDO(yes|no) LOCKED ALL_INSTALLED PROFILE...: status in $status,
# output in $work/NAME.out and .err, apt-get calls in $work/NAME/log.
run() {
  local name=$1 uid=$2 with_sudo=$3 locked=$4 all=$5
  shift 5
  rm -f "$bin/sudo"
  [ "$with_sudo" = yes ] && ln -s "$work/sudo" "$bin/sudo"
  mkdir -p "$work/$name"
  status=0
  PATH=$bin FAKE_UID=$uid FAKE_LOCKED=$locked FAKE_ALL_INSTALLED=$all FAKE_STATE=$work/$name \
    QEL_SETUP_LOCK_WAIT=3 QEL_SETUP_LOCK_POLL=1 \
    "$bin/bash" "$src/scripts/setup.sh" "$@" >"$work/$name.out" 2>"$work/$name.err" || status=$?
}

# Each profile with a package only it installs, and one it leaves out.
while read -r profile has lacks; do
  [ "$profile" = - ] && profile=""
  tag=${profile:-default}
  # shellcheck disable=SC2086  # an empty profile is no argument
  run "$tag-nosudo" 1000 no 0 "" $profile
  [ "$status" -eq 1 ] || fail "$tag, no root, no sudo: status $status, wanted 1"
  line=$(grep -E '^  apt-get update && apt-get install -y --no-install-recommends ' "$work/$tag-nosudo.err" || true)
  [ -n "$line" ] || fail "$tag, no root, no sudo: no apt-get line:\n$(cat "$work/$tag-nosudo.err")"
  grep -qw -- "$has" <<<"$line" || fail "$tag: the apt-get line lacks $has: $line"
  [ "$lacks" = - ] || ! grep -qw -- "$lacks" <<<"$line" || fail "$tag: the apt-get line has $lacks: $line"
  [ ! -e "$work/$tag-nosudo/log" ] || fail "$tag, no root, no sudo: apt-get was run"

  # shellcheck disable=SC2086
  run "$tag-sudo" 1000 yes 0 "" $profile
  [ "$status" -eq 0 ] || fail "$tag with sudo: status $status\n$(cat "$work/$tag-sudo.err")"
  grep -q "^sudo env$" "$work/$tag-sudo/log" && grep -q "^apt-get install .*$has" "$work/$tag-sudo/log" ||
    fail "$tag with sudo: not installed through sudo:\n$(cat "$work/$tag-sudo/log")"

  # shellcheck disable=SC2086
  run "$tag-locked" 0 no 2 "" $profile
  [ "$status" -eq 0 ] || fail "$tag, locked twice: status $status\n$(cat "$work/$tag-locked.err")"
  [ "$(grep -c 'waiting for it' "$work/$tag-locked.out")" -eq 1 ] ||
    fail "$tag, locked twice: did not say once that it waits:\n$(cat "$work/$tag-locked.out")"
  grep -q "^apt-get update" "$work/$tag-locked/log" && grep -q "^apt-get install .*$has" "$work/$tag-locked/log" ||
    fail "$tag, locked twice: not installed after the wait:\n$(cat "$work/$tag-locked/log")"

  # shellcheck disable=SC2086
  run "$tag-stuck" 0 no 1000 "" $profile
  [ "$status" -ne 0 ] || fail "$tag, locked for good: status 0"
  grep -q 'still locked after' "$work/$tag-stuck.err" || fail "$tag, locked for good: no word of it"

  # shellcheck disable=SC2086
  run "$tag-present" 1000 no 0 yes $profile
  [ "$status" -eq 0 ] && [ ! -s "$work/$tag-present.out" ] && [ ! -e "$work/$tag-present/log" ] ||
    fail "$tag, everything present: status $status, or it printed or ran apt-get"
done <<'TABLE'
- libgtest-dev -
build libsdl1.2-dev libpng-dev
demo libpng-dev libgtest-dev
cross-armhf g++-arm-linux-gnueabihf -
TABLE
echo "setup.sh: ok"
