#!/usr/bin/env bash
# Installs what is needed, builds, generates the sample catalogue and opens the program in it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" = 0 ]; then bash tools/install-deps.sh; fi
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRAVELLO_TESTS=OFF
cmake --build build/release -j "$(nproc)"
catalogue=$PWD/build/sample-catalogue
build/release/tools/catalogue/pravello-catalogue "$catalogue"
cd "$catalogue"
program=$OLDPWD/build/release/src/app/pravello
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
  exec "$program"
fi
# No desktop: a virtual X server of the right size.
exec xvfb-run -a -s "-screen 0 1024x768x24" "$program"
