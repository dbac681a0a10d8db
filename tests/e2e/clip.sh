#!/usr/bin/env bash
# End-to-end run of the desktop's clipboard: the probe (clip_probe.cpp), a
# window waiting in SDL_WaitEvent with a screen, a text box and a text edit,
# whose QEL_Clipboard takes commands from stdin, on a private Xvfb server,
# against xclip. Text set in the probe is read by `xclip -o -selection
# clipboard` (UTF-8, the targets, Latin-1 as STRING), text set by `xclip -i`
# is read by the probe, both ways in turn, long texts too. Keys pressed by
# xdotool on the window copy, cut, paste and undo in the box and the edit
# (Ctrl+A, X, C, V, Z, Y) and type text in several scripts, the whole way
# through X, SDL, the screen and the widgets. A clipboard destroyed gives the
# CLIPBOARD up; an owner that never answers costs the probe its wait and no
# more. Run on sdl12-compat by the compat run (LD_LIBRARY_PATH).
#   clip.sh PROBE [OUTDIR]
# Exits 77 (skipped) when Xvfb, xclip or xdotool cannot be found.
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: clip.sh PROBE [OUTDIR]" >&2; exit 2; }
probe=$(realpath "$1")
outdir=$(realpath -m "${2:-e2e-clipboard-out}")

if ! command -v xclip >/dev/null 2>&1; then
  echo "e2e skipped: xclip not found (Debian package xclip)"
  exit 77
fi
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
e2e_begin

# Ends the run with the probe's output; its logs (not the texts) are kept.
fail() {
  local log
  echo "e2e failed: $*"
  for log in out err; do
    echo "--- probe std$log"
    cat "$work/$log.txt" 2>/dev/null
  done
  cp "$work/out.txt" "$work/err.txt" "$work/xvfb.txt" "$work/xclip.txt" "$outdir"/ 2>/dev/null
  echo "(logs kept in $outdir)"
  exit 1
}

start_xvfb || fail "Xvfb did not start: $(cat "$work/xvfb.txt")"
export SDL_VIDEODRIVER=x11

cd "$work" || fail "no work folder"
mkfifo commands
"$probe" <commands >out.txt 2>err.txt &
app_pid=$!
exec 3>commands
expect '^ready on SDL '
sdl=$(grep -E '^ready on SDL ' out.txt | cut -d' ' -f4)

win=$(timeout 10 xdotool search --sync --name '^clip_probe$' | head -n 1)
[ -n "$win" ] || fail "no window named 'clip_probe'"
xdotool windowfocus --sync "$win" || fail "cannot focus the window"

# Waits for the probe's next line matching the pattern (the nth one, n
# counted over the whole run); false after 10 s.
declare -A seen
await() {
  local n
  n=$(( ${seen[$1]:-0} + 1 ))
  seen[$1]=$n
  for _ in $(seq 100); do
    [ "$(grep -Ec -- "$1" out.txt)" -ge "$n" ] && return 0
    sleep 0.1
  done
  return 1
}
# Sends the probe a command and waits for its answer.
ask() {
  echo "$1" >&3
  await "$2" || fail "'$1': no answer matching $2"
}
# Presses keys on the window (xdotool key, chords such as ctrl+a) and waits
# until the probe has handled the last one.
press() {
  local last=${!#}
  xdotool key --delay 50 "$@" || fail "xdotool key $* failed"
  await "^key ${last##*+} U\\+" || fail "keys $*: the probe did not see $last"
}
# The box's (or the edit's) text is the file's, byte for byte.
holds() {
  ask "${1}out $work/$1.txt" "^${1}out "
  cmp -s "$2" "$1.txt" || fail "$3: the $1 holds '$(cat "$1.txt")', not '$(cat "$2")'"
}
# Bytes of the probe's last "got N MS" answer, and its time.
last_got() {
  grep -E '^got ' out.txt | tail -n 1 | cut -d' ' -f"$1"
}
xclip_out() {
  timeout 10 xclip -o -selection clipboard "$@"
}
# xclip -i serves its text in the background until another program takes
# the CLIPBOARD; it stays in the foreground with -quiet.
# Its child takes the CLIPBOARD a moment after xclip -i returns: wait until
# the selection gives the file back, so that the probe does not ask the
# previous owner on a busy machine.
xclip_in() {
  timeout 10 xclip -i -selection clipboard "$@" 2>>xclip.txt || fail "xclip -i $* failed"
  local file=${*: -1} opts=("${@:1:$#-1}") i
  for i in $(seq 100); do
    xclip_out "${opts[@]}" 2>/dev/null | cmp -s - "$file" && return 0
    sleep 0.1
  done
  fail "xclip -i $* did not take the CLIPBOARD within 10 s"
}

# Texts in three scripts and Latin-1's, with a newline inside, a long one
# (multi-byte all through, over 5 MB: more than xclip sends at once, so it
# comes in pieces, INCR).
printf 'Łódź Ελληνικά Русский\nzweite Zeile\n' >scripts.txt
printf 'Français, Español, Übersicht' >latin1.txt
yes 'Łódź Ελληνικά Русский' | head -n 130000 >long.txt

# The probe's text to xclip: UTF-8 under each of its names, the targets.
ask "set $work/scripts.txt" '^set '
xclip_out >got.txt || fail "xclip -o failed"
cmp -s scripts.txt got.txt || fail "xclip -o read '$(cat got.txt)'"
for target in UTF8_STRING 'text/plain;charset=utf-8'; do
  xclip_out -t "$target" >got.txt || fail "xclip -o -t $target failed"
  cmp -s scripts.txt got.txt || fail "xclip -o -t $target read '$(cat got.txt)'"
done
xclip_out -t TARGETS >targets.txt || fail "xclip -o -t TARGETS failed"
for target in TARGETS UTF8_STRING 'text/plain;charset=utf-8' STRING; do
  grep -qxF "$target" targets.txt || fail "no $target among the targets: $(cat targets.txt)"
done
grep -q '^handled$' out.txt || fail "the requests did not reach the screen (ProcessDefaultEvent, which gives them to the clipboard)"
# STRING is Latin-1: what Latin-1 lacks is '?'.
ask "set $work/latin1.txt" '^set '
xclip_out -t STRING >got.txt || fail "xclip -o -t STRING failed"
iconv -f UTF-8 -t LATIN1 latin1.txt >latin1-bytes.txt
cmp -s latin1-bytes.txt got.txt || fail "xclip -o -t STRING read $(od -c got.txt | head -3)"
ask "set $work/scripts.txt" '^set '
xclip_out -t STRING >got.txt || fail "xclip -o -t STRING failed"
[ "$(cat got.txt)" = "$(printf '?\xf3d? ???????? ???????\nzweite Zeile')" ] ||
  fail "xclip -o -t STRING read $(od -c got.txt | head -3)"

# xclip's text to the probe, then back and forth.
printf 'из xclip: Ελληνικά, Łódź\n' >from-xclip.txt
xclip_in from-xclip.txt
ask "get $work/got.txt" '^got '
cmp -s from-xclip.txt got.txt || fail "the probe read '$(cat got.txt)'"
ask "set $work/latin1.txt" '^set '
xclip_out >got.txt && cmp -s latin1.txt got.txt || fail "after xclip, xclip -o read '$(cat got.txt)'"
ask "get $work/got.txt" '^got '
cmp -s latin1.txt got.txt || fail "its own text back, the probe read '$(cat got.txt)'"
xclip_in scripts.txt
ask "get $work/got.txt" '^got '
cmp -s scripts.txt got.txt || fail "the second time, the probe read '$(cat got.txt)'"
# Latin-1 offered only as STRING becomes UTF-8.
xclip_in -t STRING latin1-bytes.txt
ask "get $work/got.txt" '^got '
cmp -s latin1.txt got.txt || fail "from STRING, the probe read '$(cat got.txt)'"

# Copy, cut and paste with the keys in the text box, UTF-8 byte for byte.
ask "box $work/scripts.txt" '^box '
ask "focus box" '^focus box$'
press ctrl+a ctrl+c
xclip_out >got.txt && cmp -s scripts.txt got.txt ||
  fail "Ctrl+A Ctrl+C in the box, xclip -o read '$(cat got.txt)'"
holds box scripts.txt "Ctrl+A Ctrl+C"
press ctrl+x
xclip_out >got.txt && cmp -s scripts.txt got.txt ||
  fail "Ctrl+X in the box, xclip -o read '$(cat got.txt)'"
: >empty.txt
holds box empty.txt "Ctrl+A Ctrl+X"
# A paste keeps a tab as a space, and in the box "\r\n" and "\r" as "\n";
# the edit takes the first line. Undo brings the text back, redo the paste.
printf 'Вставка:\tΕλληνικά, Łódź\r\nzweite Zeile\rdritte\n' >paste.txt
printf 'Вставка: Ελληνικά, Łódź\nzweite Zeile\ndritte\n' >paste-box.txt
printf 'Вставка: Ελληνικά, Łódź' >paste-edit.txt
ask "box $work/scripts.txt" '^box '
xclip_in paste.txt
press ctrl+a ctrl+v
holds box paste-box.txt "Ctrl+A Ctrl+V"
press ctrl+z
holds box scripts.txt "Ctrl+Z after the paste"
press ctrl+y
holds box paste-box.txt "Ctrl+Y after the undo"
# The same in the text edit, and copy from it.
printf 'alt' >edit-old.txt
ask "edit $work/edit-old.txt" '^edit '
ask "focus edit" '^focus edit$'
press ctrl+a ctrl+v
holds edit paste-edit.txt "Ctrl+A Ctrl+V"
press ctrl+z
holds edit edit-old.txt "Ctrl+Z after the paste"
press ctrl+y ctrl+a ctrl+c
xclip_out >got.txt && cmp -s paste-edit.txt got.txt ||
  fail "Ctrl+A Ctrl+C in the edit, xclip -o read '$(cat got.txt)'"

# Typing beyond ASCII (keysym.unicode through MSG_CHAR and MSG_CODE_POINT).
# xdotool types a character missing from the keyboard map on a key code it
# maps for the while, which sdl12-compat drops: a map of our own puts each
# such character on a key of the number row instead. xkbcomp comes with
# Xvfb, which runs it for its own map.
cat >keymap.xkb <<'XKB'
xkb_keymap {
  xkb_keycodes { include "evdev+aliases(qwerty)" };
  xkb_types { include "complete" };
  xkb_compat { include "complete" };
  xkb_symbols { include "pc+us+inet(evdev)"
    key <AE01> { [ udiaeresis ] };
    key <AE02> { [ ssharp ] };
    key <AE03> { [ Greek_EPSILON ] };
    key <AE04> { [ Greek_lamda ] };
    key <AE05> { [ Greek_eta ] };
    key <AE06> { [ Greek_nu ] };
    key <AE07> { [ Greek_iota ] };
    key <AE08> { [ Greek_kappa ] };
    key <AE09> { [ Greek_alphaaccent ] };
  };
};
XKB
xkbcomp -w 0 keymap.xkb "$DISPLAY" 2>>xclip.txt || fail "xkbcomp could not load the keyboard map"
printf 'Grüße Ελληνικά' >typed.txt
ask "edit $work/empty.txt" '^edit '
xdotool type --delay 50 "$(cat typed.txt)" || fail "xdotool type failed"
await ' U\+03AC$' || fail "the probe did not see the last character typed"
holds edit typed.txt "typed"

# The long text, both ways.
ask "wait 10000" '^wait 10000$'
ask "set $work/long.txt" '^set '
xclip_out >got.txt && cmp -s long.txt got.txt || fail "xclip -o read $(wc -c <got.txt) of $(wc -c <long.txt) bytes"
xclip_in long.txt
ask "get $work/got.txt" '^got '
cmp -s long.txt got.txt || fail "the probe read $(wc -c <got.txt) of $(wc -c <long.txt) bytes"

# A clipboard destroyed gives the CLIPBOARD up: nobody owns it.
ask "set $work/scripts.txt" '^set '
xclip_out >/dev/null || fail "xclip -o failed"
ask renew '^renewed$'
xclip_out >got.txt 2>/dev/null
case $? in
  0) fail "the destroyed clipboard still offers '$(cat got.txt)'" ;;
  124) fail "the destroyed clipboard's window still owns the CLIPBOARD, answering nothing" ;;
esac
ask "get $work/got.txt" '^got '
[ -s got.txt ] && fail "a new clipboard, with nobody owning the CLIPBOARD, read '$(cat got.txt)'"

# An owner that never answers: the probe's own copy after its wait.
ask "set $work/latin1.txt" '^set '
ask "wait 300" '^wait 300$'
xclip -quiet -i -selection clipboard from-xclip.txt 2>>xclip.txt &
stuck=$!
for _ in $(seq 50); do
  [ "$(xclip_out)" = "$(cat from-xclip.txt)" ] && break
  sleep 0.1
done
kill -STOP "$stuck"
ask "get $work/got.txt" '^got '
kill -KILL "$stuck" 2>/dev/null
wait "$stuck" 2>/dev/null
cmp -s latin1.txt got.txt || fail "with a silent owner, the probe read '$(cat got.txt)'"
ms=$(last_got 3)
[ "$ms" -ge 250 ] && [ "$ms" -lt 3000 ] || fail "with a silent owner, GetText took ${ms} ms (wait 300)"

echo quit >&3
for _ in $(seq 50); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
exec 3>&-
kill -0 "$app_pid" 2>/dev/null && fail "the probe did not end"
wait "$app_pid" || fail "the probe ended with status $?"
app_pid=""
grep -q '^error' out.txt && fail "the probe reported an error"
echo "e2e clipboard on SDL $sdl: passed"
