#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   scripts/test.sh             the normal build, in build/
#   scripts/test.sh --sanitize  the same tests built with clang under
#                               AddressSanitizer and UndefinedBehaviorSanitizer,
#                               in build-sanitize/ (so that the project is
#                               built with both compilers, warnings as errors)
set -euo pipefail
cd "$(dirname "$0")/.."

"scripts/install-deps.sh"
source scripts/compiler-cache.sh

build_dir=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLVANE_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=build-sanitize
  options=(-DCMAKE_BUILD_TYPE=Debug -DSOLVANE_SANITIZE=ON -DSOLVANE_BENCHMARKS=OFF
           -DSOLVANE_WERROR=ON -DCMAKE_CXX_COMPILER=clang++)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi

cmake -S . -B "$build_dir" -G Ninja "${options[@]}"
cmake --build "$build_dir"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j "$(nproc)"
