#!/usr/bin/env bash
# Installs what is needed, builds the catalogue twice (plain and with ASan+UBSan, warnings as errors),
# runs every test and checks the sources with clang-tidy.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" = 0 ]; then bash tools/install-deps.sh; fi
jobs=$(nproc)
bash tools/check-format.sh

build_and_test() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

build_and_test build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRAVELLO_WERROR=ON
bash tools/run-tidy.sh build/release
build_and_test build/sanitize -DCMAKE_BUILD_TYPE=Debug -DPRAVELLO_SANITIZE=ON -DPRAVELLO_BENCH=OFF -DPRAVELLO_WERROR=ON
if [ -x tools/run-fuzz.sh ]; then bash tools/run-fuzz.sh; fi
