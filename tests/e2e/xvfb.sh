# Shared by the end-to-end runs (sourced): the start and end of a run, a
# private Xvfb server and the wait for the program's output. The sourcing
# script defines fail (which ends the run); the program's stdout goes to
# $work/out.txt.

# Begins a run: skipped (status 77) without Xvfb or xdotool; OUTDIR
# ($outdir) made and emptied, a work folder ($work) made; at the end of the
# run the program ($app_pid) and the server are stopped, the work folder
# removed.
e2e_begin() {
  local tool
  for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "e2e skipped: $tool not found (Debian packages xvfb and xdotool)"
      exit 77
    fi
  done
  mkdir -p "$outdir"
  rm -f "$outdir"/*
  work=$(mktemp -d)
  xvfb_pid=""
  app_pid=""
  trap e2e_end EXIT
}
e2e_end() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}

# Waits until the program has printed a line matching the pattern (grep -E).
expect() {
  for _ in $(seq 100); do
    grep -Eq -- "$1" "$work/out.txt" && return 0
    sleep 0.1
  done
  fail "no line matching: $1"
}

# A private X server on a free display. A display number is picked at
# random among the high ones, so that parallel runs rarely meet; the server
# counts as started once a client can talk to it.
start_xvfb() {
  local attempt n
  for attempt in 1 2 3 4 5; do
    n=$((200 + RANDOM % 700))
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 800x600x24 -nolisten tcp -noreset 2>"$work/xvfb.txt" &
    xvfb_pid=$!
    for _ in $(seq 50); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      if DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
  done
  return 1
}
