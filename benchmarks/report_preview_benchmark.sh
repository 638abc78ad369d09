#!/usr/bin/env bash
# The preview of the final report step on a project of 250 systems (the
# plant example's five systems fifty times; the full report, 1,000 pages):
# the time to the first preview page and the peak memory.
#   benchmarks/report_preview_benchmark.sh [BUILD_DIR]   (default build-release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
benchmarks/make_large_project.sh 50 "$out/large.QORBEProj"
"$build/benchmarks/report_preview_benchmark" "$out/large.QORBEProj"
