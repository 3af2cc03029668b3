#!/usr/bin/env bash
# Test displays: an Xorg server with the dummy video driver, with a chosen set of modes.
#
#   test-display.sh start <config> [statedir]   starts a server on a free display number, waits
#                                               until it answers and prints "DISPLAY=:N PID=P"
#   test-display.sh stop <pid>                  stops it by its PID
#
# Configurations: full (1920x1080, 1280x768, 640x480; starts at 1920x1080), no-1080 (1280x768 and
# 640x480; starts at 1280x768), none (800x600 only).
set -euo pipefail

modeline() {
  case "$1" in
    1920x1080) echo 'Modeline "1920x1080" 148.50 1920 2008 2052 2200 1080 1084 1089 1125 +hsync +vsync' ;;
    1280x768)  echo 'Modeline "1280x768" 79.50 1280 1344 1472 1664 768 771 778 798 -hsync +vsync' ;;
    640x480)   echo 'Modeline "640x480" 25.18 640 656 752 800 480 490 492 525 -hsync -vsync' ;;
    800x600)   echo 'Modeline "800x600" 50.00 800 856 976 1040 600 637 643 666 +hsync +vsync' ;;
    *) echo "unknown mode $1" >&2; exit 2 ;;
  esac
}

modes_of() {
  case "$1" in
    full) echo "1920x1080 1280x768 640x480" ;;
    no-1080) echo "1280x768 640x480" ;;
    none) echo "800x600" ;;
    *) echo "unknown configuration '$1' (full, no-1080, none)" >&2; exit 2 ;;
  esac
}

write_config() {
  local config=$1 file=$2 modes lines="" names="" sync="5.0 - 1000.0" refresh="5.0 - 200.0"
  # Xorg adds its own default modes up to the virtual size; "none" narrows the monitor's ranges
  # so that only 800x600 at 72 Hz survives.
  [ "$config" = none ] && { sync="45.0 - 55.0"; refresh="70.0 - 90.0"; }
  modes=$(modes_of "$config")
  for m in $modes; do
    lines+="    $(modeline "$m")"$'\n'
    names+=" \"$m\""
  done
  local first=${modes%% *}
  cat > "$file" <<CONF
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 65536
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync $sync
    VertRefresh $refresh
$lines
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Modes$names
        Virtual ${first/x/ }
    EndSubSection
EndSection
Section "ServerLayout"
    Identifier "layout"
    Screen "screen"
EndSection
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "DontVTSwitch" "true"
EndSection
CONF
}

start() {
  local config=$1 state=${2:-}
  [ -n "$state" ] || state=$(mktemp -d /tmp/tarnvale-display.XXXXXX)
  mkdir -p "$state"
  write_config "$config" "$state/xorg.conf"
  local pid n="" fifo="$state/displayfd"
  rm -f "$fifo"; mkfifo "$fifo"
  # The server picks a free display number itself and writes it to the descriptor.
  Xorg -displayfd 3 -config "$state/xorg.conf" -noreset -nolisten tcp -logfile "$state/xorg.log" \
    3>"$fifo" >"$state/xorg.out" 2>&1 </dev/null &
  pid=$!
  read -r -t 20 n <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$n" ]; then
    kill "$pid" 2>/dev/null || true
    echo "the test display did not start; see $state" >&2
    exit 1
  fi
  for _ in $(seq 1 100); do
    if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
      echo "DISPLAY=:$n PID=$pid"
      return 0
    fi
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  echo "the test display :$n does not answer; see $state" >&2
  exit 1
}

stop() {
  local pid=$1
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null || true
}

case "${1:-}" in
  start) start "${2:?configuration}" "${3:-}" ;;
  stop) stop "${2:?pid}" ;;
  *) echo "usage: $0 start <full|no-1080|none> [statedir] | stop <pid>" >&2; exit 2 ;;
esac
