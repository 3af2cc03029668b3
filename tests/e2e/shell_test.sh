#!/usr/bin/env bash
# End-to-end tests of the application shell against the real executables.
#   shell_test.sh <case> <build dir> <close-window tool>
set -uo pipefail
case_name=$1 build=$2 close_tool=$3
here=$(cd "$(dirname "$0")/../.." && pwd)
display_script="$here/scripts/test-display.sh"
work=$(mktemp -d /tmp/tarnvale-e2e.XXXXXX)
fail() { echo "FAIL: $*"; exit 1; }

start_display() {
  eval "$("$display_script" start "$1")"
  export DISPLAY
  trap '"$display_script" stop "$PID"; rm -rf "$work"' EXIT
  # No window manager runs here, so nothing has made the atom of the decoration hints; a
  # program only sets hints whose atom exists, as on any desktop.
  xprop -root -f _MOTIF_WM_HINTS 32c -set _MOTIF_WM_HINTS 0 && xprop -root -remove _MOTIF_WM_HINTS
}

current_mode() { xrandr | sed -n 's/.*current \([0-9]*\) x \([0-9]*\).*/\1x\2/p'; }

# Starts a program in the work dir; sets APP (pid).
launch() {
  "$here/scripts/prepare-workdir.sh" "$build" "$work"
  (cd "$work" && exec "$build/bin/$1" >"$work/console.txt" 2>&1) &
  APP=$!
}

# Waits for the program's window; prints its id.
wait_window() {
  local id=""
  for _ in $(seq 1 600); do
    id=$(xdotool search --onlyvisible --name 'ZuzudiZezOri|Time = ' 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$APP" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

wait_exit() {  # sets CODE to the exit code, or "timeout"
  for _ in $(seq 1 300); do
    if ! kill -0 "$APP" 2>/dev/null; then
      wait "$APP"; CODE=$?
      return 0
    fi
    sleep 0.1
  done
  kill -9 "$APP"; CODE=timeout
}

check_window() {  # <id> <width> <height>
  local info; info=$(xwininfo -id "$1")
  local x y w h
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  [ "$x $y $w $h" = "0 0 $2 $3" ] || fail "window at $x,$y size ${w}x$h, expected 0,0 ${2}x$3"
  local count; count=$(xdotool search --onlyvisible --name 'ZuzudiZezOri|Time = ' 2>/dev/null | wc -l)
  [ "$count" -eq 1 ] || fail "$count visible windows, expected one"
  # Borderless: the Motif hints ask for no decorations (flags 2, decorations 0).
  xprop -id "$1" _MOTIF_WM_HINTS | grep -q '0x2, 0x0, 0x0' || fail "window is not borderless: $(xprop -id "$1" _MOTIF_WM_HINTS)"
}

# Runs a program on the current display until its window shows, ends it with Escape.
escape_run() {  # <program> <width> <height> <expected console> <mode after exit>
  launch "$1"
  local id; id=$(wait_window) || fail "$1 opened no window: $(cat "$work/console.txt")"
  check_window "$id" "$2" "$3"
  [ "$(current_mode)" = "${2}x$3" ] || fail "display is $(current_mode) while $1 runs"
  xdotool key --window "$id" Escape
  wait_exit
  [ "$CODE" = 0 ] || fail "$1 ended with $CODE"
  [ "$(cat "$work/console.txt")" = "$4" ] || fail "console: '$(cat "$work/console.txt")', expected '$4'"
  [ "$(current_mode)" = "$5" ] || fail "display left at $(current_mode), expected $5"
}

refusal="Error -2 occurred. The graphics mode is not supported."

case "$case_name" in
  full-1080) start_display full; escape_run Tarnvale1080 1920 1080 "" 1920x1080 ;;
  full-768) start_display full; escape_run Tarnvale768 1280 768 "" 1920x1080 ;;
  full-640) start_display full; escape_run Tarnvale640 640 480 "" 1920x1080 ;;
  no1080-1080) start_display no-1080; escape_run Tarnvale1080 1280 768 "$refusal" 1280x768 ;;
  no1080-640) start_display no-1080; escape_run Tarnvale640 640 480 "" 1280x768 ;;
  none-all)
    start_display none
    for p in Tarnvale640:1 Tarnvale768:2 Tarnvale1080:3; do
      program=${p%%:*} rungs=${p##*:}
      launch "$program"
      wait_exit
      [ "$CODE" = 0 ] || fail "$program ended with $CODE"
      expected=$(for _ in $(seq 1 "$rungs"); do echo "$refusal"; done)
      [ "$(cat "$work/console.txt")" = "$expected" ] || fail "$program console: '$(cat "$work/console.txt")'"
      [ -z "$(xdotool search --name 'ZuzudiZezOri|Time = ' 2>/dev/null)" ] || fail "$program left a window"
      [ "$(current_mode)" = 800x600 ] || fail "display changed to $(current_mode)"
    done
    ;;
  close-window)
    start_display full
    launch Tarnvale768
    id=$(wait_window) || fail "no window"
    "$close_tool" "$id"
    wait_exit
    [ "$CODE" = 0 ] || fail "ended with $CODE after the window was closed"
    [ "$(current_mode)" = 1920x1080 ] || fail "display left at $(current_mode)"
    ;;
  sigterm)
    start_display full
    launch Tarnvale768
    wait_window >/dev/null || fail "no window"
    kill -TERM "$APP"
    wait_exit
    [ "$CODE" = 0 ] || fail "ended with $CODE after SIGTERM"
    [ "$(current_mode)" = 1920x1080 ] || fail "display left at $(current_mode)"
    ;;
  *) fail "unknown case $case_name" ;;
esac
echo "PASS: $case_name"
