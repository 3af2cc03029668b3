#!/usr/bin/env bash
# End to end: the real Tarnvale1080 plays its programme on the full test display with the
# generated music and effect files beside it. The title follows the music clock, the pictures move
# and are not black, Escape ends it cleanly, the display is left at its mode and nothing reaches
# the console.
#   programme_test.sh <build dir>
set -uo pipefail
build=$1
here=$(cd "$(dirname "$0")/../.." && pwd)
display_script="$here/scripts/test-display.sh"
work=$(mktemp -d /tmp/tarnvale-programme.XXXXXX)
APP=""
fail() { echo "FAIL: $*"; [ -f "$work/console.txt" ] && { echo "console:"; cat "$work/console.txt"; }; exit 1; }

cleanup() {
  [ -n "$APP" ] && kill -0 "$APP" 2>/dev/null && kill -9 "$APP"
  [ -n "${PID:-}" ] && "$display_script" stop "$PID"
  rm -rf "$work"
}
trap cleanup EXIT

eval "$("$display_script" start full)"
export DISPLAY
# No window manager runs here, so nothing has made the atom of the decoration hints; a program
# only sets hints whose atom exists, as on any desktop.
xprop -root -f _MOTIF_WM_HINTS 32c -set _MOTIF_WM_HINTS 0 && xprop -root -remove _MOTIF_WM_HINTS

current_mode() { xrandr | sed -n 's/.*current \([0-9]*\) x \([0-9]*\).*/\1x\2/p'; }

# The nine pieces: " Time = " <n> " TransTime = " <f6> " Concat Time = " <f6> " " " Effect = " <n>
title_pattern='^ Time = [0-9]+ TransTime = -?[0-9]+\.[0-9]{6} Concat Time = -?[0-9]+\.[0-9]{6}  Effect = -?[0-9]+$'
title_time() { sed -n 's/^ Time = \([0-9]*\) .*/\1/p' <<<"$1"; }

mean_of() { convert "$1" -format '%[fx:mean]' info:; }

"$here/scripts/prepare-workdir.sh" "$build" "$work"
for f in intro.wav vorn-tessa.mp3 vorn-tessa-secondo2.mp3 SFX-BEEP.mp3; do
  [ -f "$work/$f" ] || fail "no $f in $build/audio: build the target tarnvale_audio_files"
done
(cd "$work" && exec "$build/bin/Tarnvale1080" >"$work/console.txt" 2>&1) &
APP=$!

# The window shows before setup; the title takes the pattern once frames run.
id="" title=""
for _ in $(seq 1 600); do
  kill -0 "$APP" 2>/dev/null || fail "Tarnvale1080 ended before its first frames"
  [ -n "$id" ] || id=$(xdotool search --onlyvisible --name 'ZuzudiZezOri|Time = ' 2>/dev/null | head -n 1)
  if [ -n "$id" ]; then
    title=$(xdotool getwindowname "$id" 2>/dev/null)
    [[ "$title" =~ $title_pattern ]] && break
  fi
  sleep 0.2
done
[[ "$title" =~ $title_pattern ]] || fail "title '$title' does not have the nine pieces"

# A few seconds into the programme (well inside the 20 s prelude, so the clock has not been
# restarted by the first soundtrack), two readings of the title, then two pictures.
sleep 3
first_title=$(xdotool getwindowname "$id")
sleep 2
second_title=$(xdotool getwindowname "$id")
for t in "$first_title" "$second_title"; do
  [[ "$t" =~ $title_pattern ]] || fail "title '$t' does not have the nine pieces"
done
t1=$(title_time "$first_title") t2=$(title_time "$second_title")
[ "$t2" -gt "$t1" ] || fail "the clock did not grow: '$first_title' then '$second_title'"

import -window root "$work/first.png" || fail "no first screenshot"
sleep 2
import -window root "$work/second.png" || fail "no second screenshot"
for shot in first second; do
  mean=$(mean_of "$work/$shot.png")
  awk -v m="$mean" 'BEGIN { exit !(m > 0.01) }' || fail "the $shot screenshot is black (mean $mean)"
done
differing=$(compare -metric AE "$work/first.png" "$work/second.png" null: 2>&1)
differing=${differing%% *}
awk -v d="$differing" 'BEGIN { exit !(d > 0) }' || fail "the two screenshots are the same"

xdotool key --window "$id" Escape
code=timeout
for _ in $(seq 1 300); do
  if ! kill -0 "$APP" 2>/dev/null; then
    wait "$APP"; code=$?
    break
  fi
  sleep 0.1
done
[ "$code" = 0 ] || fail "Tarnvale1080 ended with $code after Escape"
APP=""
[ "$(current_mode)" = 1920x1080 ] || fail "display left at $(current_mode)"
[ ! -s "$work/console.txt" ] || fail "the console has lines"
echo "PASS: programme (clock $t1 -> $t2 ms; screenshot means $(mean_of "$work/first.png"), $(mean_of "$work/second.png"); $differing pixels differ)"
