#!/usr/bin/env bash
# Installs what is missing and builds the two programs (not the tests and
# benchmarks). With a display, starts the desktop program with the sample
# multi-system project open. Without one,
# runs the program's main job with solvane-cli instead: the analysis of the
# sample project and its full report as a PDF in build-release/plant-report.pdf.
set -euo pipefail
cd "$(dirname "$0")/.."

"scripts/install-deps.sh"
source scripts/compiler-cache.sh

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build-release --target programs

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Starting the desktop program with the sample plant (build-release/bin/solvane)."
  exec build-release/bin/solvane "$PWD/examples/plant.QORBEProj"
fi

echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the desktop program"
echo "cannot start here. The sample plant's analysis and report with solvane-cli instead:"
echo
build-release/src/cli/solvane-cli analyze examples/plant.QORBEProj
report=build-release/plant-report.pdf
build-release/src/cli/solvane-cli report examples/plant.QORBEProj -o "$report" --full > /dev/null
echo
echo "The report of the sample plant (system data and charts of every system) is $report"
