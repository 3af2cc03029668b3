#!/usr/bin/env bash
# Prepares the working directory a program runs in: the music and sound files beside it.
#   prepare-workdir.sh <build dir> <work dir>
set -euo pipefail
build=$1 work=$2
mkdir -p "$work"
if [ -d "$build/audio" ]; then
  cp -u "$build"/audio/* "$work"/
fi
