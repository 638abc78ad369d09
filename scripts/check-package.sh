#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) and checks it as the
# distribution would: lintian finds no error or warning, the AppStream
# metadata and the desktop entry are valid; then it is installed on this
# machine with apt-get, its programs, manual page, completion and file type
# are tried as a user would, and it is purged again, leaving nothing behind.
# Runs as root (CI); a package left installed by a failed run is purged first.
set -euo pipefail
cd "$(dirname "$0")/.."

"scripts/install-deps.sh"

package="$PWD/$(scripts/package.sh)"
version="$(dpkg-deb --field "$package" Version)"
echo "== $(basename "$package"): $(stat -c %s "$package") bytes," \
     "$(dpkg-deb --field "$package" Installed-Size) KiB installed"
echo "== Depends: $(dpkg-deb --field "$package" Depends)"

echo "== lintian"
lintian --display-info --fail-on error,warning "$package"

work="$(mktemp -d)"
purge() {
  if dpkg-query -W solvane >/dev/null 2>&1; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq solvane >/dev/null
  fi
}
trap 'purge; rm -rf "$work"' EXIT
dpkg-deb --extract "$package" "$work/unpacked"
appstreamcli validate --no-net "$work"/unpacked/usr/share/metainfo/*.metainfo.xml
desktop-file-validate "$work/unpacked/usr/share/applications/solvane.desktop"

purge
echo "== apt-get install"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$package" >/dev/null

echo "== the installed programs"
export SOLVANE_SETTINGS="$work/settings.ini"
examples=/usr/share/solvane/examples
solvane-cli analyze "$examples/plant.QORBEProj" > "$work/analysis.txt"
# The installed program answers as the one in the build folder.
build-program/src/cli/solvane-cli analyze "$examples/plant.QORBEProj" | cmp - "$work/analysis.txt"
solvane-cli report "$examples/plant.QORBEProj" -o "$work/plant.pdf"
pdfinfo "$work/plant.pdf" | grep '^Pages:'
[ "$(QT_QPA_PLATFORM=offscreen solvane --version)" = "solvane $version" ]
[ "$(solvane-cli --version)" = "solvane-cli $version" ]

echo "== manual pages, completion, file type"
for program in solvane solvane-cli; do
  man -w "$program"
  MANWIDTH=80 man "$program" 2>/dev/null | grep -q '^EXIT STATUS'
done
bash -c '
  set -euo pipefail
  source /usr/share/bash-completion/bash_completion
  source /usr/share/bash-completion/completions/solvane-cli
  complete -p solvane-cli
  COMP_WORDS=(solvane-cli an) COMP_CWORD=1 COMP_LINE="solvane-cli an" COMP_POINT=14
  _solvane_cli
  [ "${COMPREPLY[*]}" = analyze ]'
# A project renamed without its extension is known by its header.
cp "$examples/plant.QORBEProj" "$work/renamed"
for file in "$examples/plant.QORBEProj" "$work/renamed"; do
  gio info --attributes=standard::content-type "$file" | grep -q 'application/x-solvane-project'
done

echo "== apt-get purge"
files="$(dpkg-query -L solvane)"
purge
if dpkg-query -W -f='${Status}\n' solvane 2>/dev/null | grep -qv 'not-installed'; then
  echo "error: solvane is still known to dpkg after the purge" >&2
  exit 1
fi
left=()
while IFS= read -r path; do
  # The folders it shares with other packages stay; its own go.
  if [ -f "$path" ] || [[ "$path" == */solvane && -d "$path" ]]; then
    left+=("$path")
  fi
done <<< "$files"
if [ -e /usr/share/mime/application/x-solvane-project.xml ]; then
  left+=(/usr/share/mime/application/x-solvane-project.xml)
fi
if [ ${#left[@]} -gt 0 ]; then
  echo "error: the purge left these behind: ${left[*]}" >&2
  exit 1
fi
echo "The package $(basename "$package") passes its checks and left nothing behind."
