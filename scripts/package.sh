#!/usr/bin/env bash
# Builds the Debian package: the program as a packager builds it
# (scripts/build-without-tests.sh, in build-program/), then `cpack -G DEB`,
# which installs it into a folder of its own and packs that. The package
# replaces any earlier one. The build talks on standard error; standard
# output is the package's path alone, for scripts.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-without-tests.sh >&2
rm -rf build-program/_CPack_Packages build-program/solvane_*.deb
(cd build-program && cpack -G DEB) >&2
ls build-program/solvane_*.deb
