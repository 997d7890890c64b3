#!/usr/bin/env bash
# Builds in release mode, generates the full-size catalogue once and runs every benchmark on it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" = 0 ]; then bash tools/install-deps.sh; fi
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPRAVELLO_TESTS=OFF
cmake --build build/release -j "$(nproc)"
catalogue=$PWD/build/full-catalogue
if [ ! -f "$catalogue/dati.prv" ]; then
  build/release/tools/catalogue/pravello-catalogue "$catalogue" --size full
fi
export PRAVELLO_BENCH_CATALOGUE=$catalogue QT_QPA_PLATFORM=offscreen
for bench in build/release/bench/bench_*; do
  echo "== $(basename "$bench")"
  "$bench"
done
