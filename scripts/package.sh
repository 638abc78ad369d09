#!/usr/bin/env bash
# Builds the Debian package: the program as a packager builds it
# (scripts/build-without-tests.sh, in build-program/), then `cpack -G DEB`,
# which installs it into a folder of its own and packs that. The package
# replaces any earlier one; its path is the last line printed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-without-tests.sh
rm -rf build-program/_CPack_Packages build-program/solvane_*.deb
(cd build-program && cpack -G DEB)
ls build-program/solvane_*.deb
