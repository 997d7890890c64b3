#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source file of src/, tools/, tests/
# and bench/ (tests/.clang-tidy leaves one check out for the tests), in parallel, with the compile
# commands of a configured and built build folder (the checks read the headers that the build
# generates). Any finding fails the run.
#   tools/run-tidy.sh [BUILD_FOLDER]   (build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "run-tidy: $build/compile_commands.json is missing; configure and build there first" >&2
  exit 1
fi
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)
runner=$(command -v run-clang-tidy-14 || command -v run-clang-tidy || true)
jobs=$(nproc)
start=$SECONDS
if [ -n "$runner" ]; then
  "$runner" -clang-tidy-binary "$tidy" -p "$build" -j "$jobs" -quiet "^$PWD/(src|tools|tests|bench)/.*\.cpp$"
else
  find src tools tests bench -name '*.cpp' -print0 | xargs -0 -P "$jobs" -n 4 "$tidy" -p "$build" --quiet
fi
echo "run-tidy: no findings in src/, tools/, tests/ and bench/ ($((SECONDS - start)) s)"
