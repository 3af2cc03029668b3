#!/usr/bin/env bash
# End to end on the desktops people run: a Wayland desktop through Xwayland (weston's headless
# backend), and a window manager with a dock on Xorg (openbox).
#   desktop_test.sh <case> <build dir> <close-window tool> <dock tool>
set -uo pipefail
case_name=$1 build=$2 close_tool=$3 dock_tool=$4
work=$(mktemp -d /tmp/tarnvale-desktop.XXXXXX)
source "$(dirname "$0")/e2e_lib.sh"
stop_display=() pids=()

cleanup() {
  [ -n "$APP" ] && kill -9 "$APP" 2>/dev/null
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  [ ${#stop_display[@]} -gt 0 ] && "${stop_display[@]}"
  rm -rf "$work"
}
trap cleanup EXIT

refusal="Error -2 occurred. The graphics mode is not supported."

# --- Wayland: weston with Xwayland --------------------------------------------------------------

start_wayland() {
  eval "$("$here/scripts/wayland-display.sh" start)" || fail "no Wayland test display"
  export DISPLAY
  stop_display=("$here/scripts/wayland-display.sh" stop "$PID")
}

# The output as every other client sees it.
output_layout() { xrandr | sed -n 's/^\(XWAYLAND[0-9]*\) connected \(primary \)\{0,1\}\([0-9x+]*\).*/\1 \3/p'; }

# Runs a program on the Wayland desktop: its ladder's console lines, one fullscreen window over
# the whole output, the title on the music clock, the mode change seen by no other client, and
# Escape (or closing the window) ending it with 0.
wayland_run() {  # <program> <expected console> <mode the program took, or "" for none> <escape|close>
  local program=$1 expected=$2 mode=$3 how=$4
  start_wayland
  require_audio_files
  local desktop; desktop=$(output_layout)
  [ "$desktop" = "XWAYLAND0 1920x1080+0+0" ] || fail "the Wayland output is '$desktop'"
  launch "$program"
  local id; id=$(wait_window) || fail "$program opened no window: $(console)"
  check_title_follows_clock "$id"
  [ "$(window_geometry "$id")" = "1920x1080+0+0" ] || fail "window at $(window_geometry "$id")"
  [ "$(visible_windows)" -eq 1 ] || fail "$(visible_windows) visible windows, expected one"
  is_fullscreen "$id" || fail "window not fullscreen: $(xprop -id "$id" _NET_WM_STATE)"
  # Xwayland marks the windows of a client whose mode change it emulates with that mode: the
  # change and the window are on one connection.
  local emulated; emulated=$(xprop -id "$id" _XWAYLAND_RANDR_EMU_MONITOR_RECTS)
  if [ -n "$mode" ]; then
    [ "$emulated" = "_XWAYLAND_RANDR_EMU_MONITOR_RECTS(CARDINAL) = 0, 0, ${mode/x/, }" ] ||
      fail "window not under the emulated mode $mode: $emulated"
  else
    grep 'not found' >/dev/null <<<"$emulated" || fail "a mode change was emulated: $emulated"
  fi
  [ "$(output_layout)" = "$desktop" ] || fail "another client sees the output as $(output_layout)"
  [ "$(current_mode)" = 1920x1080 ] || fail "another client sees the screen as $(current_mode)"
  if [ "$how" = close ]; then "$close_tool" "$id"; else xdotool key --window "$id" Escape; fi
  wait_exit
  [ "$CODE" = 0 ] || fail "$program ended with $CODE"
  [ "$(console)" = "$expected" ] || fail "console: '$(console)', expected '$expected'"
  [ "$(output_layout)" = "$desktop" ] || fail "output left as $(output_layout)"
}

# --- Xorg with openbox and a dock ---------------------------------------------------------------

dock_height=40

start_openbox_with_dock() {
  eval "$("$here/scripts/test-display.sh" start full)" || fail "no test display"
  export DISPLAY
  stop_display=("$here/scripts/test-display.sh" stop "$PID")
  # The dock first: the window manager takes over the windows it finds when it starts, so the
  # dock cannot slip in while it is still setting up.
  "$dock_tool" "$dock_height" >"$work/dock.txt" &
  pids+=($!)
  for _ in $(seq 1 100); do
    [ -s "$work/dock.txt" ] && break
    sleep 0.1
  done
  openbox --sm-disable >"$work/openbox.log" 2>&1 </dev/null &
  pids+=($!)
  # It keeps the dock's strut out of the work area once it manages the dock.
  for _ in $(seq 1 100); do
    [ "$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= \([0-9, ]*\)/\1/p' | cut -d, -f4 | tr -d ' ')" = \
      $((1080 - dock_height)) ] && return 0
    sleep 0.1
  done
  fail "openbox did not take the dock's strut: $(xprop -root _NET_WORKAREA); dock $(cat "$work/dock.txt"); $(cat "$work/openbox.log")"
}

# Pixels of the dock's magenta within the bottom rows of the output.
dock_pixels_shown() {  # <width> <height>
  import -window root "$work/shot.png" || fail "no screenshot"
  convert "$work/shot.png" -crop "${1}x$dock_height+0+$(($2 - dock_height))" +repage \
    -fill black +opaque '#ff00ff' -fill white -opaque '#ff00ff' -format '%[fx:round(mean*w*h)]' info:
}

openbox_run() {  # <program> <width> <height>
  local program=$1 w=$2 h=$3
  start_openbox_with_dock
  local dock; dock=$(cat "$work/dock.txt")
  require_audio_files
  launch "$program"
  local id; id=$(wait_window) || fail "$program opened no window: $(console)"
  check_title_follows_clock "$id"
  # The window manager may still be placing it: wait for the fullscreen geometry.
  for _ in $(seq 1 50); do
    [ "$(window_geometry "$id")" = "${w}x$h+0+0" ] && break
    sleep 0.1
  done
  [ "$(window_geometry "$id")" = "${w}x$h+0+0" ] || fail "window at $(window_geometry "$id"), expected ${w}x$h+0+0"
  is_fullscreen "$id" || fail "window not fullscreen: $(xprop -id "$id" _NET_WM_STATE)"
  # Above the dock in the window manager's stacking order, and covering it on the screen.
  local stacking; stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  local own; own=$(printf '0x%x' "$id")
  local order; order=$(tr ' ' '\n' <<<"$stacking" | grep -n -x -e "$dock" -e "$own" | cut -d: -f2 | tr '\n' ' ')
  [ "$order" = "$dock $own " ] || fail "not above the dock $dock: stacking $stacking, window $own"
  local shown; shown=$(dock_pixels_shown "$w" "$h")
  [ "$shown" = 0 ] || fail "$shown pixels of the dock show through"
  xdotool key --window "$id" Escape
  wait_exit
  [ "$CODE" = 0 ] || fail "$program ended with $CODE"
  [ -z "$(console)" ] || fail "console: '$(console)'"
  [ "$(current_mode)" = 1920x1080 ] || fail "display left at $(current_mode)"
}

case "$case_name" in
  wayland-1080) wayland_run Tarnvale1080 "" "" escape ;;
  wayland-768) wayland_run Tarnvale768 "$refusal" 640x480 escape ;;
  wayland-640) wayland_run Tarnvale640 "" 640x480 escape ;;
  wayland-close) wayland_run Tarnvale640 "" 640x480 close ;;
  openbox-1080) openbox_run Tarnvale1080 1920 1080 ;;
  openbox-768) openbox_run Tarnvale768 1280 768 ;;
  openbox-640) openbox_run Tarnvale640 640 480 ;;
  *) fail "unknown case $case_name" ;;
esac
echo "PASS: $case_name"
