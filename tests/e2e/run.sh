#!/usr/bin/env bash
# End-to-end test of qel-demo with real input: starts a private Xvfb server,
# runs the demo in a real window there and drives it with xdotool, then
# checks on the status lines the demo prints that every value arrived.
#   run.sh QEL_DEMO [OUTDIR [SCENARIO [SIZE]]]
# OUTDIR keeps the logs and a screenshot on failure. SCENARIO is one of
#   mouse  pointer moves relative to the window (press, short pause,
#          release), typing and a few keys, on the 640x480 gallery (default)
#   keys   only the arrows, Return and Escape (and letters to type), as with
#          a D-pad, and F2 to change pages: every widget, both file dialogs
#          (into a folder and back, an overwrite question answered both
#          ways), every widget of the second page, the quit question, on the
#          gallery of SIZE (640x480 or 320x240, default 320x240)
# Exits 77 (skipped) when Xvfb or xdotool cannot be found.
set -uo pipefail
demo=${1:?usage: run.sh QEL_DEMO [OUTDIR [SCENARIO [SIZE]]]}
outdir=${2:-$PWD/e2e-out}
scenario=${3:-mouse}
size=${4:-320x240}
case "$scenario" in
  mouse) size=640x480 ;;
  keys) ;;
  *) echo "run.sh: unknown scenario '$scenario' (mouse or keys)" >&2; exit 2 ;;
esac
case "$demo" in /*) ;; *) demo="$PWD/$demo" ;; esac
case "$outdir" in /*) ;; *) outdir="$PWD/$outdir" ;; esac

# The start and end of a run, start_xvfb and expect, shared with the other
# end-to-end runs.
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
e2e_begin

fail() {
  echo "e2e failed: $*"
  cp "$work"/*.txt "$outdir"/ 2>/dev/null
  if [ -n "${win:-}" ] && [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null &&
     command -v import >/dev/null 2>&1; then
    timeout 10 import -window "$win" "$outdir/failure.png" 2>/dev/null &&
      echo "screenshot: $outdir/failure.png"
  fi
  echo "--- demo stdout"; cat "$work/out.txt" 2>/dev/null
  echo "--- demo stderr"; cat "$work/err.txt" 2>/dev/null
  echo "--- Xvfb on ${DISPLAY:-no display}"; cat "$work/xvfb.txt" 2>/dev/null
  echo "(logs kept in $outdir)"
  exit 1
}

# Waits until the last status line the demo printed matches the pattern
# (expect_last), or is the line given (expect_last_is).
last_status() {
  grep '^status:' "$work/out.txt" | tail -n 1
}
expect_last() {
  for _ in $(seq 100); do
    last_status | grep -Eq -- "$1" && return 0
    sleep 0.1
  done
  fail "the last status line does not match: $1"
}
expect_last_is() {
  for _ in $(seq 100); do
    [ "$(last_status)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the last status line is not: $1"
}

start_xvfb || fail "Xvfb did not start: $(cat "$work/xvfb.txt")"
export SDL_VIDEODRIVER=x11

# The demo lists the files of its current directory: two of them, so that
# choosing a row means something. A list shows the entry read last from the
# directory on row 0 (and a chooser first), which `ls -U` tells. The file
# dialogs browse (in a window) with sorted names: "../", then the folder
# maps/, then level1.dat and level2.dat.
cd "$work"
echo "level" >level1.dat
echo "level" >level2.dat
echo "notes" >notes.txt
mkdir maps
echo "level" >maps/level3.dat
row0=$(ls -U | grep '\.dat$' | tail -n 1)
row1=$(ls -U | grep '\.dat$' | tail -n 2 | head -n 1)
# Where the layout put every widget and the dialogs: "widget NAME x y w h".
"$demo" --size "$size" --layout >"$work/layout.txt" 2>>"$work/err.txt" ||
  fail "the $size layout does not fit: $(head -n 1 "$work/layout.txt")"
# rect NAME: the widget's x y w h; centre NAME: the middle of it.
rect() {
  local r
  r=$(awk -v n="$1" '($1 == "widget" && $2 == n) || ($1 == n) { print $(NF-3), $(NF-2), $(NF-1), $NF; exit }' "$work/layout.txt")
  [ -n "$r" ] || fail "no widget $1 in the layout"
  echo "$r"
}
centre() {
  local x y w h
  read -r x y w h <<<"$(rect "$1")"
  echo "$((x + w / 2)) $((y + h / 2))"
}
"$demo" --size "$size" >"$work/out.txt" 2>"$work/err.txt" &
app_pid=$!
expect '^qel-demo: ready'
win=$(timeout 10 xdotool search --sync --name '^qel demo$' | head -n 1)
[ -n "$win" ] || fail "no window named 'qel demo'"

# A screenshot of the window in OUTDIR/NAME.png, where ImageMagick is there.
shot() {
  command -v import >/dev/null 2>&1 &&
    timeout 10 import -window "$win" "$outdir/$1.png" 2>/dev/null
}

# Regular expressions for the file names, dots escaped.
re0=${row0//./\\.}
re1=${row1//./\\.}

scenario_mouse() {
  # Gallery coordinates, relative to the window, as the demo's layout placed
  # its widgets (--layout) and the dialogs' own layout (qel/dialogs.h).
  click() {
    xdotool mousemove --window "$win" "$1" "$2"
    sleep 0.1
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
  }

  # A caption button.
  click $(centre Hello)
  expect 'clicked=Hello'

  # The text edit: focus it with a click, clear it, type.
  click $(centre edit)
  expect 'clicked=edit'
  for _ in 1 2 3 4 5 6 7; do xdotool key --delay 30 BackSpace; done
  expect 'edit=""'
  xdotool type --delay 50 'e2e text'
  expect 'edit="e2e text"'

  # The value bar: grab the right edge of its fill (value 40 of 0..100; the
  # arrow buttons are square) and drag it over 4/9 of its track, to 84.
  local bx by bw bh track edge
  read -r bx by bw bh <<<"$(rect bar)"
  track=$((bw - 2 * bh))
  edge=$((bx + bh + track * 40 / 100))
  by=$((by + bh / 2))
  xdotool mousemove --window "$win" "$edge" "$by"
  sleep 0.1
  xdotool mousedown 1
  for part in 1 2 3 4; do
    sleep 0.05
    xdotool mousemove --window "$win" "$((edge + track * 4 / 9 * part / 4))" "$by"
  done
  sleep 0.1
  xdotool mouseup 1
  expect 'bar=84 .*clicked=bar'

  # The save dialog: open it, type a name in its field (empty at first: no
  # file chosen yet), confirm.
  local dx dy dw dh
  read -r dx dy dw dh <<<"$(rect dialog)"
  click $(centre Save...)
  expect 'clicked=Save\.\.\.'
  click $((dx + dw / 2)) $((dy + dh - 4 - 28 - 10 - 14))
  xdotool type --delay 50 'e2ename'
  sleep 0.2
  shot save-dialog
  click $((dx + 4 + (dw - 16) / 4)) $((dy + dh - 4 - 14))
  expect 'file=e2ename\.dat'
  expect 'edit="e2e text" clicked=Save\.\.\. file=e2ename\.dat'
}

# Keys with a pause between them, as a thumb on a D-pad presses them.
press() {
  xdotool key --delay 80 "$@"
}

# End, then Backspace over the start name of the save box's field.
clear_field() {
  press End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
}

# The focus starts on Hello; each move below is what the screen's rule gives
# on both layouts (examples/qel-demo.cpp: directional focus). The lists keep
# Up and Down, the bar, the edit and the chooser Left and Right, so those
# widgets are left the other way.
scenario_keys() {
  # Keys go to the window that has the input focus; no pointer is used.
  xdotool windowfocus --sync "$win" || fail "cannot focus the window"
  sleep 0.2

  press Return
  expect 'clicked=Hello'

  # The open dialog: Down to maps/ and Return into it, Return on its "../"
  # row back up, then Down twice to level1.dat, Right to the confirming
  # button, Return. Then into maps/ again for level3.dat.
  press Right Return
  expect 'clicked=Open\.\.\.'
  press Down Return Return Down Down Right Return
  expect "clicked=Open\\.\\.\\. file=level1\\.dat "
  press Return
  press Down Return Down Right Return
  expect "clicked=Open\\.\\.\\. file=maps/level3\\.dat "

  # The save dialog: Right from the list to the name field, which starts
  # with the name chosen last (level3): End and Backspace clear it; type,
  # Down to the confirming button, Return.
  press Right Return
  expect 'clicked=Save\.\.\. file='
  press Right
  clear_field
  xdotool type --delay 80 'keys'
  sleep 0.2
  shot save-dialog
  press Down Return
  expect 'clicked=Save\.\.\. file=keys\.dat '
  # Again with the name of a file that is there: the question, No focused.
  # No goes back to the box with the name kept; confirming again asks
  # again, and Left, Return answers Yes.
  press Return Right
  clear_field
  xdotool type --delay 80 'level2'
  press Down Return Return
  press Return Left Return
  expect 'clicked=Save\.\.\. file=level2\.dat '
  # Again, and Escape cancels it: the next keys reach the gallery.
  press Return Escape
  press Down Return
  expect 'sound=on .*file=level2\.dat '

  # The theme button, three times round the themes.
  press Left Return
  expect 'clicked=Theme .*theme=light'
  press Return
  expect 'theme=dark'
  press Return
  expect 'theme=default'

  # The picture buttons and the four arrows.
  press Down Return
  expect 'weather=cloud'
  press Left Return
  expect 'clicked=picture'
  press Right Right Return
  expect 'clicked=right'
  press Right Return
  expect 'clicked=up'
  press Right Return
  expect 'clicked=left'
  press Right Return
  expect 'clicked=down'

  # The bar takes Right five times; Down leaves it.
  press Down Right Right Right Right Right
  expect 'bar=45 '
  press Return
  expect 'bar=45 .*clicked=bar'

  # The text edit: letters (and a space) are keys too.
  press Down
  xdotool type --delay 80 ' keys'
  expect 'edit="edit me keys"'
  press Return
  expect 'edit="edit me keys" clicked=edit'

  # The chooser steps to its second name with Right.
  press Down Right
  expect "clicked=edit file=$re1 "
  press Return
  expect 'clicked=chooser'

  # Up through the edit and the bar to the pictures, along the arrows to the
  # list of fruits, Down to its second row; Right to the file lister, whose
  # first row Return takes.
  press Up Up Up Right Right Right Right Right
  press Down Return
  expect 'list=1:banana .*clicked=list'
  press Right Return
  expect "clicked=files file=$re0 "
  local first
  first=$(last_status)

  # F2: the second page (examples/demo/page2.h), the focus on its tab row.
  press F2
  expect_last '^status: page=2 tab=Choices difficulty=Easy hints=off language=English '
  shot page2
  # Down to the drop-down list, Return opens it; Down past the rows it
  # shows, Return chooses.
  press Down Return
  press Down Down Down Down Down Down Down Return
  expect 'page=2 .*language=Svenska '
  # Left to the radio group, Down twice to its last option; Down leaves it
  # for the check box, Return ticks it.
  press Left Down Down
  expect 'difficulty=Hard hints=off '
  press Down Return
  expect 'difficulty=Hard hints=on '
  # Right to Work, three presses: the progress bars and the label beside it.
  press Right Return Return Return
  expect 'progress=30 label="30 % done" .*clicked=Work'
  # Up over the drop-down list to the tab row, Right to the page of texts.
  press Up Up Right
  expect 'page=2 tab=Texts '
  # Down into the log, Down twice more scrolls it.
  press Down Down Down
  expect 'tab=Texts .*log=2/'
  # Right to the notes: two lines typed.
  press Right
  xdotool type --delay 80 'hello'
  press Return
  xdotool type --delay 80 'qel'
  expect 'notes="hello\\nqel"'
  shot page2-texts
  # Up to the first line, Up to the tab row, Left back to the choices.
  press Up Up Left
  expect 'page=2 tab=Choices .*notes="hello\\nqel"'
  # F2 again: the first page, with the values it had.
  press F2
  expect_last_is "$first"

  # Escape asks whether to quit: Right to No keeps the demo running; then
  # Escape and Return (Yes, focused) ends it.
  press Escape Right Return
  expect '^qel-demo: quit cancelled'
  press Escape Return
  expect '^qel-demo: quit$'
}

scenario_$scenario

# Escape asks whether to quit, and Return answers Yes (focused); the keys
# scenario has quit that way already.
kill -0 "$app_pid" 2>/dev/null && press Escape Return
for _ in $(seq 50); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "the demo did not quit on Escape and Yes"
wait "$app_pid"
rc=$?
app_pid=""
[ "$rc" -eq 0 ] || fail "the demo exited with status $rc"
expect '^qel-demo: quit'
cp "$work"/out.txt "$outdir"/
echo "e2e passed: $(grep -c '^status:' "$work/out.txt") status lines, last: $(grep '^status:' "$work/out.txt" | tail -n 1)"
