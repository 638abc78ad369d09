#!/usr/bin/env bash
# Installs what is missing, builds the program and runs its main job on the
# sample multi-system project with solvane-cli: its analysis, and its full
# report as a PDF in build-release/plant-report.pdf.
set -euo pipefail
cd "$(dirname "$0")/.."

"scripts/install-deps.sh"

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-release
build-release/src/cli/solvane-cli analyze examples/plant.QORBEProj
report=build-release/plant-report.pdf
build-release/src/cli/solvane-cli report examples/plant.QORBEProj -o "$report" --full > /dev/null
echo
echo "The report of the sample plant (system data and charts of every system) is $report"
