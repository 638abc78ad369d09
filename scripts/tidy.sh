#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy (faults, not style) on every
# C++ file of the program and its tools (and, when asked, its tests), with
# the compile commands of a clang build; any finding fails. A file whose
# input has not changed since it last passed is not analysed again
# (scripts/tidy_files.py says how that is known).
#   scripts/tidy.sh [BUILD_FOLDER] [--all]
#     BUILD_FOLDER  default build-sanitize, which `scripts/test.sh --sanitize`
#                   builds with clang
#     --all         the tests and benchmarks too (they take as long as the
#                   program itself, mostly in parsing the test headers)
set -euo pipefail
cd "$(dirname "$0")/.."

"scripts/install-deps.sh"

build="${1:-build-sanitize}"
folders=(src fuzz examples)
if [ "${2:-}" = "--all" ]; then
  folders+=(tests benchmarks)
fi
if [ ! -f "$build/compile_commands.json" ]; then
  echo "error: $build/compile_commands.json is missing; build $build first" \
       "(scripts/test.sh --sanitize)" >&2
  exit 1
fi
# The files of the project, not those the build generates (moc).
python3 scripts/tidy_files.py "$build" "${folders[@]}"
