#!/usr/bin/env bash
# Times `solvane-cli report` on a real project file of 250 systems (the plant
# example's blocks 50 times): the full report with system data and all six
# charts (1,000 pages) in every export format, each run under /usr/bin/time
# for the wall time and the peak memory, with the PDF of 25 systems beside it
# to show that memory does not grow with the systems. The last column is the
# time of each format against the PDF's.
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

pdf_seconds=
# run LABEL FORMAT PROJECT: one export into a folder of its own.
run() {
  local label=$1 format=$2 project=$3 out="$work/$1"
  mkdir -p "$out"
  /usr/bin/time -f '%e %M' -o "$work/time.txt" \
    "$cli" report "$project" -o "$out/report.$format" "${full[@]}" > /dev/null 2> "$work/err.txt" ||
    { cat "$work/err.txt" >&2; exit 1; }
  read -r seconds kilobytes < "$work/time.txt"
  [ "$label" = pdf-250 ] && pdf_seconds=$seconds
  local ratio=
  [ -n "$pdf_seconds" ] && ratio=$(awk -v a="$seconds" -v b="$pdf_seconds" 'BEGIN { printf "%.1fx", a / b }')
  printf '%-9s %8s s %7.1f MB %5s files %8s  %s\n' "$label" "$seconds" "$(awk -v k="$kilobytes" 'BEGIN { print k / 1024 }')" \
    "$(ls "$out" | wc -l)" "$(du -sh "$out" | cut -f1)" "$ratio"
  rm -rf "$out"
}

printf '%-9s %10s %10s %11s %8s  %s\n' run "wall" "peak" "" "size" "vs PDF"
run pdf-25 pdf "$work/plant25.QORBEProj"
for format in pdf rtf html gif bmp jpg tif; do
  run "$format-250" "$format" "$work/plant250.QORBEProj"
done
