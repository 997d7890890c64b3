#!/usr/bin/env bash
# Installs what is needed, builds the program and the sample catalogue generator (no tests, no
# benchmarks, in a build folder of their own), generates the sample catalogue and opens the program
# in it. Without a desktop it runs on a virtual X server and says where to see it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" = 0 ]; then bash tools/install-deps.sh --run; fi
build=build/demo
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRAVELLO_TESTS=OFF -DPRAVELLO_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target pravello pravello-catalogue
catalogue=$PWD/build/sample-catalogue
"$build"/tools/catalogue/pravello-catalogue "$catalogue"
cd "$catalogue"
program=$OLDPWD/$build/src/app/pravello
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
  exec "$program"
fi

# No desktop: a virtual X server of the right size, on the first free display, and a picture of
# the program's front window taken every few seconds.
screenshot=$catalogue/screenshot.png
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$number" ] && break; sleep 0.1; done
if [ ! -s "$number" ]; then
  echo "run-demo: the virtual X server (Xvfb) did not start" >&2
  kill "$xvfb" 2>/dev/null || true
  exit 1
fi
DISPLAY=":$(tr -d '\n' <"$number")"
export DISPLAY
rm -f "$number"
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true' EXIT
trap 'exit 130' INT TERM
echo "run-demo: no display here, so the program runs on a virtual X server (Xvfb, display $DISPLAY)."
echo "run-demo: a picture of its front window is written every 5 seconds to $screenshot"
echo "run-demo: to stop it, press Ctrl+C here or run: kill $pid"
# The front window as it shows on the screen: a picture of the whole root window leaves a window
# black on an X server without a window manager.
front_window() {
  local id
  for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
    if xwininfo -id "$id" | grep -q "Map State: IsViewable"; then
      echo "$id"
      return
    fi
  done
}
while kill -0 "$pid" 2>/dev/null; do
  window=$(front_window || true)
  if [ -n "$window" ] && xwd -id "$window" -screen -silent | xwdtopnm 2>/dev/null | pnmtopng >"$screenshot.part" 2>/dev/null; then
    mv "$screenshot.part" "$screenshot"
  fi
  sleep 5
done
rm -f "$screenshot.part"
wait "$pid"
