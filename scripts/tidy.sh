#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy (faults, not style) on every
# C++ file of the program, its tests and its tools, with the compile commands
# of a clang build; any finding fails.
#   scripts/tidy.sh [BUILD_FOLDER]   (default build-sanitize, which
#                                     `scripts/test.sh --sanitize` builds with clang)
set -euo pipefail
cd "$(dirname "$0")/.."

"scripts/install-deps.sh"

build="${1:-build-sanitize}"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "error: $build/compile_commands.json is missing; build $build first" \
       "(scripts/test.sh --sanitize)" >&2
  exit 1
fi
# The files of the project, not those the build generates (moc).
run-clang-tidy -p "$build" -j "$(nproc)" -quiet "^$(pwd)/(src|tests|fuzz|benchmarks|examples)/"
