#!/usr/bin/env bash
# End-to-end run of the notes example with the keyboard alone: the program
# in a real window on a private Xvfb server, driven by xdotool with Tab,
# the arrows, Return, Escape and typed letters, as its headless script does
# it. Checks what it prints (the quit question only while something is not
# saved) and the note it saves.
#   notes.sh NOTES [OUTDIR [SIZE]]       (SIZE 640x480 or 320x240, default 320x240)
# Exits 77 (skipped) when Xvfb or xdotool cannot be found.
set -uo pipefail
notes=${1:?usage: notes.sh NOTES [OUTDIR [SIZE]]}
outdir=${2:-$PWD/e2e-notes-out}
size=${3:-320x240}
case "$notes" in /*) ;; *) notes="$PWD/$notes" ;; esac
case "$outdir" in /*) ;; *) outdir="$PWD/$outdir" ;; esac

source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
e2e_begin

fail() {
  echo "e2e failed: $*"
  cp "$work"/*.txt "$outdir"/ 2>/dev/null
  echo "--- notes stdout"; cat "$work/out.txt" 2>/dev/null
  echo "--- notes stderr"; cat "$work/err.txt" 2>/dev/null
  echo "(logs kept in $outdir)"
  exit 1
}

start_xvfb || fail "Xvfb did not start: $(cat "$work/xvfb.txt")"
export SDL_VIDEODRIVER=x11

cd "$work"
"$notes" --size "$size" >"$work/out.txt" 2>"$work/err.txt" &
app_pid=$!
win=$(timeout 10 xdotool search --sync --name '^notes$' | head -n 1)
[ -n "$win" ] || fail "no window named 'notes'"
xdotool windowfocus --sync "$win" || fail "cannot focus the window"
sleep 0.3

press() {
  xdotool key --delay 80 "$@"
}

press Tab
xdotool type --delay 80 'Groceries'
press Tab
xdotool type --delay 80 'Milk and eggs.'
expect '^not saved: title changed$'
press Escape
sleep 0.3
press Return  # No: the program stays
expect '^stayed$'
press Tab Tab Tab Right  # Save, Quit, the tab row, the settings page
press Tab Return         # the spelling checked
press Tab Tab Tab Tab Return  # the backup copy
press Tab Down           # the text size: Large (the small screen scrolls)
press Tab Return Down Return  # the format: Markdown
press Tab Return         # Save...: the save box, "Groceries" in its field
sleep 0.3
press Tab Tab Return     # its Save button
expect '^saved Groceries\.notes: spell check=on autosave=off wrap=off line numbers=off backup=on size=Large format=Markdown$'
[ "$(head -n 1 Groceries.notes 2>/dev/null)" = "Groceries" ] || fail "Groceries.notes not saved"
press Escape             # everything saved: no question
expect '^quit, everything saved$'
for _ in $(seq 50); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "notes did not end"
wait "$app_pid" || fail "notes ended with status $?"
app_pid=""
echo "e2e notes $size: passed"
