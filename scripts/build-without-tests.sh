#!/usr/bin/env bash
# Builds the program as a packager would, without the tests and benchmarks,
# in build-program/. The libraries only they use (GoogleTest, Google
# Benchmark, Qt Test, libtiff) are hidden from CMake, so the build fails if
# anything else comes to need them.
set -euo pipefail
cd "$(dirname "$0")/.."

"scripts/install-deps.sh"
source scripts/compiler-cache.sh

cmake -S . -B build-program -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLVANE_WERROR=ON \
    -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_TIFF=ON
cmake --build build-program
