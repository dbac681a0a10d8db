#!/usr/bin/env bash
# A program's manual page: groff renders it without a single warning, and it
# names every command (the "PROGRAM ..." words of each usage line) and every
# option that the --help texts of the program and of each of its COMMANDs
# (words after the program's name, such as "sprite pack") give.
#   manpage.sh PROGRAM MANPAGE [COMMAND...]
set -euo pipefail
qel=$1
page=$2
shift 2
name=$(basename "$qel")
fail() { printf 'manual page: %b\n' "$*"; exit 1; }
command -v groff >/dev/null ||
  fail "groff is not installed (Debian package groff-base, which scripts/setup.sh installs)"

warnings=$(groff -man -ww -Tutf8 "$page" 2>&1 >/dev/null) || fail "groff failed:\n$warnings"
[ -z "$warnings" ] || fail "groff warns:\n$warnings"

# The page as plain text, its lines so long that no name is broken across two.
text=$(groff -man -Tascii -P-cbou -rLL=1000n "$page")

missing=""
for args in "" "$@"; do
  # shellcheck disable=SC2086  # the words of args are separate arguments
  help=$("$qel" $args --help) || fail "'$name $args --help' failed"
  while read -r usage; do
    [ -z "$usage" ] || grep -qF -- "$usage" <<<"$text" ||
      missing+="  command '$usage' ($name $args --help)\n"
  done < <(sed -nE "s/^(usage:)? *($name( [a-z]+)*).*/\\2/p" <<<"$help")
  while read -r option; do
    [ -z "$option" ] || grep -qE -- "(^|[^[:alnum:]-])$option([^[:alnum:]-]|\$)" <<<"$text" ||
      missing+="  option $option ($name $args --help)\n"
  done < <(grep -oE -- '(^|[^[:alnum:]-])--?[[:alpha:]][[:alnum:]-]*' <<<"$help" |
             sed -E 's/^[^-]+//' | sort -u)
done
[ -z "$missing" ] || fail "$page does not name:\n$missing"
echo "manual page: ok"
