#!/usr/bin/env bash
# End-to-end tests of the application shell against the real executables.
#   shell_test.sh <case> <build dir> <close-window tool>
set -uo pipefail
case_name=$1 build=$2 close_tool=$3
work=$(mktemp -d /tmp/tarnvale-e2e.XXXXXX)
source "$(dirname "$0")/e2e_lib.sh"
display_script="$here/scripts/test-display.sh"

start_display() {
  eval "$("$display_script" start "$1")"
  export DISPLAY
  trap '"$display_script" stop "$PID"; rm -rf "$work"' EXIT
  make_motif_atom
}

check_window() {  # <id> <width> <height> [<x> <y>]
  local geometry; geometry=$(window_geometry "$1")
  local expected="${2}x$3+${4:-0}+${5:-0}"
  [ "$geometry" = "$expected" ] || fail "window at $geometry, expected $expected"
  local count; count=$(visible_windows)
  [ "$count" -eq 1 ] || fail "$count visible windows, expected one"
  # Borderless: the Motif hints ask for no decorations (flags 2, decorations 0).
  xprop -id "$1" _MOTIF_WM_HINTS | grep -q '0x2, 0x0, 0x0' || fail "window is not borderless: $(xprop -id "$1" _MOTIF_WM_HINTS)"
}

# Runs a program on the current display until its window shows, ends it with Escape.
escape_run() {  # <program> <width> <height> <expected console> <mode after exit>
  launch "$1"
  local id; id=$(wait_window) || fail "$1 opened no window: $(console)"
  check_window "$id" "$2" "$3"
  [ "$(current_mode)" = "${2}x$3" ] || fail "display is $(current_mode) while $1 runs"
  xdotool key --window "$id" Escape
  wait_exit
  [ "$CODE" = 0 ] || fail "$1 ended with $CODE"
  [ "$(console)" = "$4" ] || fail "console: '$(console)', expected '$4'"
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
  off-origin)
    # A second output left of the primary: the window goes onto the primary where it lies, the
    # other output stays as it is, and the layout is put back on the way out.
    start_display full
    { xrandr --addmode DUMMY1 1920x1080 && xrandr --addmode DUMMY1 1280x768 &&
      xrandr --output DUMMY1 --mode 1920x1080 --right-of DUMMY0 --primary; } || fail "cannot light a second output"
    layout() { xrandr | sed -n 's/^\(DUMMY[01]\) connected \(primary \)\{0,1\}\([0-9x+]*\).*/\1 \3/p' | tr '\n' ' '; }
    before=$(layout)
    [ "$before" = "DUMMY0 1920x1080+0+0 DUMMY1 1920x1080+1920+0 " ] || fail "layout before: $before"
    launch Tarnvale768
    id=$(wait_window) || fail "no window: $(console)"
    check_window "$id" 1280 768 1920 0
    [ "$(layout)" = "DUMMY0 1920x1080+0+0 DUMMY1 1280x768+1920+0 " ] || fail "layout while running: $(layout)"
    [ "$(current_mode)" = 3200x1080 ] || fail "screen is $(current_mode) while running"
    xdotool key --window "$id" Escape
    wait_exit
    [ "$CODE" = 0 ] || fail "ended with $CODE"
    [ -z "$(console)" ] || fail "console: '$(console)'"
    [ "$(layout)" = "$before" ] || fail "layout left as $(layout)"
    [ "$(current_mode)" = 3840x1080 ] || fail "screen left at $(current_mode)"
    ;;
  closed-console)
    # The console's reader is gone before the program writes its refusals: it still ends with 0.
    start_display none
    "$here/scripts/prepare-workdir.sh" "$build" "$work"
    code=$(cd "$work" && python3 -c '
import os, subprocess, sys
reader, writer = os.pipe()
os.close(reader)
print(subprocess.run([sys.argv[1]], stdout=writer, stderr=writer).returncode)' "$build/bin/Tarnvale1080")
    [ "$code" = 0 ] || fail "ended with $code on a closed console"
    [ "$(current_mode)" = 800x600 ] || fail "display changed to $(current_mode)"
    ;;
  *) fail "unknown case $case_name" ;;
esac
echo "PASS: $case_name"
