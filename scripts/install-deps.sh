#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Only packages that are missing are installed; apt-get runs as root or through sudo.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config python3
  # libraries the program links
  libsdl2-dev libepoxy-dev libcairo2-dev librapidxml-dev libturbojpeg0-dev libjpeg62-turbo-dev
  libpng-dev libsndfile1-dev libmpg123-dev libx11-dev libx11-xcb-dev libxcb-randr0-dev libgl-dev
  # content generators
  lame
  # test displays, Mesa and the tools the end-to-end tests drive
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils x11-utils xdotool imagemagick
  libgl1-mesa-dri mesa-utils
  # a Wayland desktop (weston's headless backend with Xwayland) and a window manager with docks
  weston xwayland openbox
  # test and benchmark libraries, independent checkers
  libgtest-dev libgmock-dev libbenchmark-dev glslang-tools librsvg2-bin
  # the input tests press and move the pointer on the test display through XTest
  libxtst-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
