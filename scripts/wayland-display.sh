#!/usr/bin/env bash
# A Wayland test desktop: weston's headless backend with one 1920x1080 output and Xwayland, on a
# socket and runtime folder of its own, so that several can run side by side.
#
#   wayland-display.sh start [statedir]   starts weston, waits until its X display answers and
#                                         its window manager is up, prints "DISPLAY=:N PID=P"
#   wayland-display.sh stop <pid>         stops weston (its Xwayland goes with it) by its PID
#
# Weston picks a free X display number itself and says which in its log.
set -euo pipefail

start() {
  local state=${1:-}
  [ -n "$state" ] || state=$(mktemp -d /tmp/tarnvale-wayland.XXXXXX)
  mkdir -p "$state"
  chmod 700 "$state"
  local log="$state/weston.log" pid n=""
  XDG_RUNTIME_DIR="$state" weston --backend=headless-backend.so --width=1920 --height=1080 \
    --xwayland --socket=wayland-tarnvale --no-config --idle-time=0 --log="$log" \
    >"$state/weston.out" 2>&1 </dev/null &
  pid=$!
  # Whatever ends this script early, weston does not outlive it unless it was handed over.
  trap "stop $pid" EXIT
  for _ in $(seq 1 200); do
    [ -f "$log" ] && n=$(sed -n 's/.*xserver listening on display :\([0-9]*\).*/\1/p' "$log" | head -n 1)
    [ -n "$n" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$n" ]; then
    echo "weston did not start its X display; see $state" >&2
    exit 1
  fi
  # Xwayland starts at the first X client; the window manager is up once it has claimed the root.
  for _ in $(seq 1 200); do
    if DISPLAY=":$n" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null; then
      trap - EXIT
      echo "DISPLAY=:$n PID=$pid"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "the Wayland test display :$n does not answer; see $state" >&2
  exit 1
}

stop() {
  local pid=$1 state=""
  # Its runtime folder is named in its environment; it goes with it.
  state=$(tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | sed -n 's/^XDG_RUNTIME_DIR=//p') || true
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null || true
  case "$state" in /tmp/tarnvale-wayland.*) rm -rf "$state" ;; esac
}

case "${1:-}" in
  start) start "${2:-}" ;;
  stop) stop "${2:?pid}" ;;
  *) echo "usage: $0 start [statedir] | stop <pid>" >&2; exit 2 ;;
esac
