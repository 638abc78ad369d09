#!/usr/bin/env bash
# Writes the update description of a build to standard output: the JSON
# document that the update server publishes beside the files of a version
# (see "Publishing an update" in README.md).
#
#   scripts/make-update-description.sh VERSION FOLDER [WHATS_NEW_FILE] > QSLV.json
#
# FOLDER holds the build's files laid out as they are installed (the program
# in bin/, ...). Every file under it is listed with its size and SHA-256, and
# marked executable when it is; WHATS_NEW_FILE is plain text shown before the
# update.
set -euo pipefail

usage() {
  echo "usage: $0 VERSION FOLDER [WHATS_NEW_FILE]" >&2
  exit 2
}
[ $# -ge 2 ] && [ $# -le 3 ] || usage
version="$1"
folder="$2"
whats_new="${3:-/dev/null}"

if ! [[ "$version" =~ ^[0-9]+(\.[0-9]+)*$ ]]; then
  echo "error: \"$version\" is not a version such as 1.2.0.0" >&2
  exit 2
fi
if [ ! -d "$folder" ]; then
  echo "error: $folder is not a folder" >&2
  exit 2
fi
if [ ! -r "$whats_new" ]; then
  echo "error: cannot read $whats_new" >&2
  exit 2
fi
if ! command -v jq >/dev/null; then
  echo "error: jq is missing (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

# One JSON object per file, in a stable order.
list_files() {
  cd "$folder"
  find . -type f -print0 | LC_ALL=C sort -z | while IFS= read -r -d '' path; do
    name="${path#./}"
    # The program accepts only plain names: letters, digits and ._+- between slashes.
    if ! [[ "$name" =~ ^[A-Za-z0-9._+-]+(/[A-Za-z0-9._+-]+)*$ ]] ||
       [[ "/$name/" == */./* || "/$name/" == */../* ]]; then
      echo "error: \"$name\" is not a name the update can install (letters, digits and ._+- only)" >&2
      exit 1
    fi
    executable=false
    [ -x "$path" ] && executable=true
    jq -n --arg name "$name" --argjson size "$(stat -c %s -- "$path")" \
      --arg sha256 "$(sha256sum -- "$path" | cut -d ' ' -f 1)" --argjson executable "$executable" \
      '{name: $name, size: $size, sha256: $sha256, executable: $executable}'
  done
}

files="$(list_files | jq -s '.')"
jq -n --arg version "$version" --rawfile whatsNew "$whats_new" --argjson files "$files" \
  '{format: "solvane-update", formatVersion: 1, version: $version, whatsNew: $whatsNew, files: $files}'
