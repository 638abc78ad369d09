#!/usr/bin/env bash
# Installs what is missing, builds the program and runs its main job: the
# analysis of the sample multi-system project with solvane-cli.
set -euo pipefail
cd "$(dirname "$0")/.."

"scripts/install-deps.sh"

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-release
build-release/src/cli/solvane-cli analyze examples/plant.QORBEProj
