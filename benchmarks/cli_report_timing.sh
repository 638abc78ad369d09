#!/usr/bin/env bash
# Times `solvane-cli report` on a real project file of 250 systems (the plant
# example's blocks 50 times): the full report with system data and all six
# charts, as PDF and as JPEG images, each run under /usr/bin/time -v for the
# wall time and the peak memory, and the PDF of 25 systems beside it to show
# that memory does not grow with the systems.
#   benchmarks/cli_report_timing.sh [BUILD_FOLDER]   (default build-release)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-release}"
cli="$build/src/cli/solvane-cli"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

benchmarks/make_large_project.sh 5 "$work/plant25.QORBEProj"
benchmarks/make_large_project.sh 50 "$work/plant250.QORBEProj"
full=(--full --charts payback,duty,power,usage,co2,savings --settings "$work/none.ini")

run() {
  local label=$1
  shift
  /usr/bin/time -v "$cli" report "$@" "${full[@]}" > /dev/null 2> "$work/time.txt" ||
    { cat "$work/time.txt" >&2; exit 1; }
  grep -E 'Elapsed \(wall clock\)|Maximum resident set size' "$work/time.txt" |
    sed "s/^\s*/$label: /"
}

run "PDF, 25 systems " "$work/plant25.QORBEProj" -o "$work/report25.pdf"
run "PDF, 250 systems" "$work/plant250.QORBEProj" -o "$work/report.pdf"
echo "PDF, 250 systems: $(du -h "$work/report.pdf" | cut -f1), $(pdfinfo "$work/report.pdf" | grep Pages)"
mkdir "$work/jpeg"
run "JPEG, 250 systems" "$work/plant250.QORBEProj" -o "$work/jpeg/report.jpg"
echo "JPEG, 250 systems: $(ls "$work/jpeg" | wc -l) images, $(du -sh "$work/jpeg" | cut -f1)"
