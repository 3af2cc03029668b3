#!/usr/bin/env bash
# Runs a built deliverable in its working directory: on the current X display, or, with none, on
# a private test display for a while, taking screenshots, then ending it with Escape.
#   run-program.sh <build dir> <program> [seconds on a private display]
set -euo pipefail
build=$(cd "$1" && pwd) program=$2 seconds=${3:-90}
here=$(cd "$(dirname "$0")/.." && pwd)
work="$build/run"
"$here/scripts/prepare-workdir.sh" "$build" "$work"
cd "$work"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$build/bin/$program"
fi

shots="$build/screenshots-$(date +%Y%m%d-%H%M%S)"
mkdir -p "$shots"
eval "$("$here/scripts/test-display.sh" start full)"
export DISPLAY
trap '"$here/scripts/test-display.sh" stop "$PID"' EXIT
echo "No X display: running $program on the private display $DISPLAY for ${seconds}s."
"$build/bin/$program" >"$shots/console.txt" 2>&1 &
app=$!
for ((t = 5; t <= seconds; t += 5)); do
  sleep 5
  kill -0 "$app" 2>/dev/null || break
  import -window root "$shots/$(printf '%03d' "$t")s.png" 2>/dev/null || true
  xdotool search --name 'Time = ' getwindowname 2>/dev/null | head -n 1 >>"$shots/titles.txt" || true
done
xdotool key Escape 2>/dev/null || true
status=0
wait "$app" || status=$?
echo "$program ended with exit code $status. Screenshots: $shots"
exit "$status"
