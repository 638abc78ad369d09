#!/usr/bin/env bash
# Times `solvane-cli report` on a real project file of 250 systems (the plant
# example's blocks 50 times): the full report with system data and all six
# charts (1,000 pages) in every export format, each run under /usr/bin/time
# for the wall time, the processor time (user and system, of every thread)
# and the peak memory, with the PDF of 25 systems beside it to show that
# memory does not grow with the systems. The last columns are the wall and
# processor times of each format against the PDF's: on a machine that others
# share, the processor time is the steadier figure.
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
pdf_cpu=
# run LABEL FORMAT PROJECT: one export into a folder of its own.
run() {
  local label=$1 format=$2 project=$3 out="$work/$1"
  mkdir -p "$out"
  /usr/bin/time -f '%e %U %S %M' -o "$work/time.txt" \
    "$cli" report "$project" -o "$out/report.$format" "${full[@]}" > /dev/null 2> "$work/err.txt" ||
    { cat "$work/err.txt" >&2; exit 1; }
  local seconds user system kilobytes
  read -r seconds user system kilobytes < "$work/time.txt"
  local cpu
  cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')
  if [ "$label" = pdf-250 ]; then
    pdf_seconds=$seconds
    pdf_cpu=$cpu
  fi
  local ratios=
  [ -n "$pdf_seconds" ] && ratios=$(awk -v a="$seconds" -v b="$pdf_seconds" -v c="$cpu" -v d="$pdf_cpu" \
    'BEGIN { printf "%5.1fx %5.1fx", a / b, c / d }')
  printf '%-9s %8s s %8s s %7.1f MB %5s files %6s  %s\n' "$label" "$seconds" "$cpu" \
    "$(awk -v k="$kilobytes" 'BEGIN { print k / 1024 }')" "$(ls "$out" | wc -l)" \
    "$(du -sh "$out" | cut -f1)" "$ratios"
  rm -rf "$out"
}

printf '%-9s %10s %10s %10s %11s %6s  %s\n' run wall processor peak "" size "vs PDF: wall, processor"
run pdf-25 pdf "$work/plant25.QORBEProj"
for format in pdf rtf html gif bmp jpg tif; do
  run "$format-250" "$format" "$work/plant250.QORBEProj"
done
