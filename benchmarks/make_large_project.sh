#!/usr/bin/env bash
# Writes a multi-system project of 5 x REPEATS systems: the header of the
# plant example followed by its five system blocks REPEATS times.
#   benchmarks/make_large_project.sh REPEATS OUT
set -euo pipefail
cd "$(dirname "$0")/.."
repeats="$1"
out="$2"
plant=examples/plant.QORBEProj
header_end=$(grep -n -m1 '^\[SYSTEM ITEM START\]' "$plant" | cut -d: -f1)
head -n $((header_end - 1)) "$plant" > "$out"
for _ in $(seq "$repeats"); do
  tail -n +"$header_end" "$plant" >> "$out"
done
