# Helpers shared by the end-to-end tests; sourced. The caller sets $build (the build tree) and
# $work (a scratch folder, the programs' working directory).
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
window_names='ZuzudiZezOri|Time = '
# The title once frames run, nine pieces: " Time = " <n> " TransTime = " <f6> " Concat Time = " <f6> " " " Effect = " <n>
title_pattern='^ Time = [0-9]+ TransTime = -?[0-9]+\.[0-9]{6} Concat Time = -?[0-9]+\.[0-9]{6}  Effect = -?[0-9]+$'
APP=""

fail() { echo "FAIL: $*"; exit 1; }

# No window manager makes the atom of the decoration hints on a bare server; a program only sets
# hints whose atom exists, as on any desktop.
make_motif_atom() { xprop -root -f _MOTIF_WM_HINTS 32c -set _MOTIF_WM_HINTS 0 && xprop -root -remove _MOTIF_WM_HINTS; }

# The screen's size as another client sees it.
current_mode() { xrandr | sed -n 's/.*current \([0-9]*\) x \([0-9]*\).*/\1x\2/p'; }

# Starts a program in the work dir, its console in $work/console.txt; sets APP (pid).
launch() {
  "$here/scripts/prepare-workdir.sh" "$build" "$work"
  (cd "$work" && exec "$build/bin/$1" >"$work/console.txt" 2>&1) &
  APP=$!
}

console() { cat "$work/console.txt"; }

# Waits for the program's window; prints its id.
wait_window() {
  local id=""
  for _ in $(seq 1 600); do
    id=$(xdotool search --onlyvisible --name "$window_names" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$APP" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

visible_windows() { xdotool search --onlyvisible --name "$window_names" 2>/dev/null | wc -l; }

wait_exit() {  # sets CODE to the exit code, or "timeout"
  for _ in $(seq 1 300); do
    if ! kill -0 "$APP" 2>/dev/null; then
      wait "$APP"; CODE=$?
      APP=""
      return 0
    fi
    sleep 0.1
  done
  kill -9 "$APP"; CODE=timeout
  APP=""
}

# A window's place as WxH+X+Y, from its absolute position.
window_geometry() {
  local info; info=$(xwininfo -id "$1")
  local x y w h
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  echo "${w}x$h+$x+$y"
}

# Whether a window is in the fullscreen state (set by itself, kept by a window manager).
is_fullscreen() { xprop -id "$1" _NET_WM_STATE | grep _NET_WM_STATE_FULLSCREEN >/dev/null; }

# Waits until the title has the nine pieces and its time has grown between two readings.
check_title_follows_clock() {  # <id>
  local title="" first second
  for _ in $(seq 1 300); do
    title=$(xdotool getwindowname "$1" 2>/dev/null)
    [[ "$title" =~ $title_pattern ]] && break
    sleep 0.2
  done
  [[ "$title" =~ $title_pattern ]] || fail "title '$title' does not have the nine pieces"
  first=$(sed -n 's/^ Time = \([0-9]*\) .*/\1/p' <<<"$title")
  for _ in $(seq 1 100); do
    second=$(xdotool getwindowname "$1" 2>/dev/null | sed -n 's/^ Time = \([0-9]*\) .*/\1/p')
    [ -n "$second" ] && [ "$second" -gt "$first" ] && return 0
    sleep 0.1
  done
  fail "the title's clock stays at $first ms"
}

# The program's sound files beside it, so that the music clock runs.
require_audio_files() {
  "$here/scripts/prepare-workdir.sh" "$build" "$work"
  [ -f "$work/intro.wav" ] || fail "no intro.wav in $build/audio: build the target tarnvale_audio_files"
}
