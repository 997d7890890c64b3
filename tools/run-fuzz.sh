#!/usr/bin/env bash
# Builds the RTF reader's fuzz target with clang (libFuzzer, ASan and UBSan) and fuzzes it
# for a bounded time, starting from the help documents. Any crash, sanitizer report, hang
# or leak fails the script; the input that caused it is kept in the build folder.
#   PRAVELLO_FUZZ_BUILD  build folder (build/fuzz)
#   PRAVELLO_FUZZ_TIME   seconds of fuzzing (60)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PRAVELLO_FUZZ_BUILD:-build/fuzz}
seconds=${PRAVELLO_FUZZ_TIME:-60}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPRAVELLO_FUZZ=ON -DPRAVELLO_SANITIZE=ON -DPRAVELLO_BENCH=OFF
cmake --build "$build" --target fuzz_rtf_reader -j "$(nproc)"

# New inputs go to a corpus of the build's own, kept between runs of the same build folder;
# the help documents are the seeds.
corpus="$build/fuzz-corpus/rtf"
seeds="$build/fuzz-seeds/rtf"
artifacts="$build/fuzz-artifacts/"
mkdir -p "$corpus" "$seeds" "$artifacts"
cp resources/help/*.rtf "$seeds/"
ASAN_OPTIONS=detect_leaks=1 QT_QPA_PLATFORM=offscreen "$build/tests/fuzz/fuzz_rtf_reader" \
  -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -dict=tests/fuzz/rtf.dict -artifact_prefix="$artifacts" \
  "$corpus" "$seeds"
