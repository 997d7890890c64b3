#!/usr/bin/env bash
# Builds in release mode, generates the full-size catalogue once and runs every benchmark on it;
# --double also runs the start-up, the user actions and the openings on a catalogue twice the full size.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" = 0 ]; then bash tools/install-deps.sh; fi
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPRAVELLO_TESTS=OFF
cmake --build build/bench -j "$(nproc)"
catalogue=$PWD/build/full-catalogue
# A folder made before the full size drew the benchmarked kits' pictures is made again.
if [ ! -f "$catalogue/dati.prv" ] || [ ! -d "$catalogue/Immagini Kit" ]; then
  build/bench/tools/catalogue/pravello-catalogue "$catalogue" --size full
fi
export PRAVELLO_BENCH_CATALOGUE=$catalogue QT_QPA_PLATFORM=offscreen
for bench in build/bench/bench/bench_*; do
  [ -f "$bench" ] && [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  "$bench"
done
# With --double: what the user waits for again on a catalogue twice as large, to compare its growth.
if [ "${1:-}" = "--double" ]; then
  double=$PWD/build/double-catalogue
  if [ ! -f "$double/dati.prv" ]; then
    build/bench/tools/catalogue/pravello-catalogue "$double" --size double
  fi
  for name in startup vehicle_screen windows parts_screen kit_screen dimension_screen; do
    echo "== bench_$name on the double catalogue"
    PRAVELLO_BENCH_CATALOGUE=$double "build/bench/bench/bench_$name"
  done
fi
