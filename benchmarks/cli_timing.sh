#!/usr/bin/env bash
# Whole-process time of `solvane-cli analyze --json` on a project of 250
# systems next to that of `solvane-cli --help`, each the best and the mean of
# RUNS runs (default 20).
#   benchmarks/cli_timing.sh [BUILD_FOLDER] [RUNS]   (default build-release)
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build-release}"
runs="${2:-20}"
cli="$build/src/cli/solvane-cli"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# 250 systems: the plant example's five blocks 50 times.
benchmarks/make_large_project.sh 50 "$work/large.QORBEProj"
"$cli" check "$work/large.QORBEProj" --settings "$work/none.ini"

measure() {
  local label="$1"; shift
  local best="" total=0
  for _ in $(seq "$runs"); do
    local start end ms
    start=$(date +%s%N)
    "$@" > /dev/null
    end=$(date +%s%N)
    ms=$(( (end - start) / 1000 ))
    total=$((total + ms))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  awk -v label="$label" -v best="$best" -v total="$total" -v runs="$runs" \
    'BEGIN { printf "%-42s best %7.1f ms   mean %7.1f ms\n", label, best / 1000, total / runs / 1000 }'
}

measure "solvane-cli --help" "$cli" --help
measure "solvane-cli analyze --json (250 systems)" "$cli" analyze --json "$work/large.QORBEProj" \
  --settings "$work/none.ini"
printf 'JSON size: %s bytes\n' "$("$cli" analyze --json "$work/large.QORBEProj" --settings "$work/none.ini" | wc -c)"
