#!/usr/bin/env bash
# Builds every reader's fuzz target with clang (libFuzzer, ASan and UBSan) and fuzzes each for a
# bounded time from its seeds. Any crash, sanitizer report, broken property, hang or leak fails
# the script; the input that caused it is kept in the build folder.
#   PRAVELLO_FUZZ_BUILD   build folder (build/fuzz)
#   PRAVELLO_FUZZ_TIME    seconds of fuzzing per target (20)
#   PRAVELLO_FUZZ_TARGETS the targets to run (all)
set -euo pipefail
cd "$(dirname "$0")/.."
# Absolute: every target works in a temporary folder of its own.
build=$(realpath -m "${PRAVELLO_FUZZ_BUILD:-build/fuzz}")
seconds=${PRAVELLO_FUZZ_TIME:-20}
targets=${PRAVELLO_FUZZ_TARGETS:-"rtf_reader profile_file layout_file language_file cart_file user_data_file picture"}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPRAVELLO_FUZZ=ON -DPRAVELLO_SANITIZE=ON -DPRAVELLO_BENCH=OFF -DPRAVELLO_TESTS=ON
build_targets=()
for target in $targets; do build_targets+=("fuzz_$target"); done
cmake --build "$build" --target "${build_targets[@]}" -j "$(nproc)"

# Seeds of a target: the files of its seed folder, plus what the tree has of real inputs.
seed() {
  local target=$1 into=$2
  if [ -d "tests/fuzz/seeds/$target" ]; then cp "tests/fuzz/seeds/$target"/* "$into/"; fi
  case $target in
    rtf_reader) cp resources/help/*.rtf "$into/" ;;
    layout_file) cp resources/layout/config.ini "$into/" ;;
    language_file) for f in resources/strings/language*.txt; do head -c 4000 "$f" > "$into/$(basename "$f")"; done ;;
  esac
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/fuzz-leaks.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
# The file readers save through a temporary file and fsync; in memory that costs nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
for target in $targets; do
  corpus="$build/fuzz-corpus/$target"
  seeds="$build/fuzz-seeds/$target"
  artifacts="$build/fuzz-artifacts/$target/"
  rm -rf "$seeds"
  mkdir -p "$corpus" "$seeds" "$artifacts"
  seed "$target" "$seeds"
  dict=()
  if [ -f "tests/fuzz/$target.dict" ]; then dict=(-dict="$PWD/tests/fuzz/$target.dict"); fi
  echo "== fuzz_$target for ${seconds} s"
  status=0
  "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "${dict[@]}" -artifact_prefix="$artifacts" "$corpus" "$seeds" \
    > "$build/fuzz-$target.log" 2>&1 || status=$?
  grep -E "^(Done|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY|property broken)" "$build/fuzz-$target.log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$build/fuzz-$target.log" >&2
    echo "fuzz_$target failed; see $build/fuzz-$target.log and $artifacts" >&2
    exit 1
  fi
done
