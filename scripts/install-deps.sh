#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running, testing and
# packaging Solvane need, but only those that are missing: rsvg-convert
# draws the icons; dpkg-dev finds the package's dependencies; lintian,
# appstreamcli, desktop-file-validate, man, bash completion and gio check it.
# Runs as root, or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev clang-format clang-tidy
  qt6-base-dev libqt6opengl6-dev qt6-image-formats-plugins qt6-svg-dev
  libqcustomplot-dev libqcustomplot2.1-qt6 qtkeychain-qt6-dev
  libgif-dev libpng-dev libtiff-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  ccache python3 fonts-liberation poppler-utils xdg-utils xvfb jq
  librsvg2-bin dpkg-dev file
  lintian appstream desktop-file-utils man-db bash-completion libglib2.0-bin
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo)
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
  as_root=(sudo)
else
  echo "error: these packages are missing and this script can neither run as root nor use sudo:" >&2
  echo "  ${missing[*]}" >&2
  echo "Install them as an administrator (apt-get install ${missing[*]}) and run the command again." >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
