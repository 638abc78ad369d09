#!/usr/bin/env bash
# Builds the fuzzers with clang in build-fuzz/ and runs one.
#   scripts/fuzz.sh [SECONDS] [FUZZER]   (default 60 s of project_file_fuzzer,
#                                         the reader on bytes in memory;
#                                         project_open_fuzzer opens a file;
#                                         measured_log_fuzzer reads a log)
# Each fuzzer's corpus grows in build-fuzz/corpus-FUZZER; it starts from the
# sample projects and the test files (the sample logs of fuzz/log-seeds for
# the log fuzzer). A crash leaves its input in build-fuzz/
# (crash-*).
set -euo pipefail
cd "$(dirname "$0")/.."

"scripts/install-deps.sh"
source scripts/compiler-cache.sh

seconds="${1:-60}"
fuzzer="${2:-project_file_fuzzer}"
cmake -S . -B build-fuzz -G Ninja -DSOLVANE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz --target "$fuzzer"

mkdir -p "build-fuzz/corpus-$fuzzer"
seeds=(examples tests/project/data)
dictionary=(-dict=../fuzz/project.dict)
if [ "$fuzzer" = measured_log_fuzzer ]; then
  seeds=(fuzz/log-seeds)
  dictionary=()
fi
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-fuzz
"fuzz/$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 "${dictionary[@]}" -artifact_prefix=./ \
    "corpus-$fuzzer" "${seeds[@]/#/../}"
