#!/usr/bin/env bash
# Times the full report of a 250-system project as PDF and as JPEG images,
# with the wall time and peak memory of each run (/usr/bin/time -v), and the
# PDF of 25 systems to show that memory does not grow with the systems.
#   benchmarks/report_benchmark.sh [BUILD_DIR]   (default build-release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
program="$build/benchmarks/report_benchmark"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

run() {
  local label=$1
  shift
  /usr/bin/time -v "$program" "$@" 2> "$out/time.txt" | sed "s/^/$label: /"
  grep -E 'Elapsed \(wall clock\)|Maximum resident set size' "$out/time.txt" | sed "s/^\s*/$label: /"
}

run "PDF, 25 systems " pdf "$out/report25.pdf" 25
run "PDF, 250 systems" pdf "$out/report.pdf" 250
echo "PDF, 250 systems: $(du -h "$out/report.pdf" | cut -f1), $(pdfinfo "$out/report.pdf" | grep Pages)"
run "JPEG, 250 systems" jpg "$out/report.jpg" 250
echo "JPEG, 250 systems: $(ls "$out"/report*.jpg | wc -l) images, $(du -ch "$out"/report*.jpg | tail -1 | cut -f1)"
