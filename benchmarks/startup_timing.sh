#!/usr/bin/env bash
# Start-up time of the desktop program on a real X display (Xvfb): from the
# start of the process to the main window shown, without a file and with the
# sample plant opened from the command line, the best and the mean of RUNS
# runs (default 10); then the size of the installed files.
#   benchmarks/startup_timing.sh [BUILD_FOLDER] [RUNS]   (default build-release)
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build-release}"
runs="${2:-10}"
program="$build/bin/solvane"

# On a display of its own, so that nothing on the user's screen interferes.
if [ -z "${SOLVANE_TIMING_DISPLAY:-}" ]; then
  exec env SOLVANE_TIMING_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SOLVANE_SETTINGS="$work/settings.ini" XDG_STATE_HOME="$work/state"
export QT_LOGGING_RULES="solvane.shell.info=true" QT_QPA_PLATFORM=xcb

# Milliseconds from the start of the process until it logs `wanted`.
time_until() {
  local wanted="$1"; shift
  local start end line
  start=$(date +%s%N)
  coproc program_run { exec "$program" "$@" 2>&1; }
  end=""
  while IFS= read -r line <&"${program_run[0]}"; do
    if [[ "$line" == *"$wanted"* ]]; then end=$(date +%s%N); break; fi
  done
  kill "$program_run_PID" 2>/dev/null || true
  wait "$program_run_PID" 2>/dev/null || true
  if [ -z "$end" ]; then echo "the program ended before \"$wanted\"" >&2; exit 1; fi
  echo $(( (end - start) / 1000 ))
}

measure() {
  local label="$1" wanted="$2"; shift 2
  local best="" total=0 us
  for _ in $(seq "$runs"); do
    us=$(time_until "$wanted" "$@")
    total=$((total + us))
    if [ -z "$best" ] || [ "$us" -lt "$best" ]; then best=$us; fi
  done
  awk -v label="$label" -v best="$best" -v total="$total" -v runs="$runs" \
    'BEGIN { printf "%-44s best %7.1f ms   mean %7.1f ms\n", label, best / 1000, total / runs / 1000 }'
}

# The first start of all writes the first-run marker; the runs measure the
# starts after it, as a user sees them every day.
time_until "main window shown" > /dev/null
measure "start to main window shown" "main window shown"
measure "start to examples/plant.QORBEProj opened" "opened project" "$PWD/examples/plant.QORBEProj"

prefix="$work/install"
cmake --install "$build" --prefix "$prefix" > /dev/null
echo
echo "Installed files (cmake --install):"
# The MIME database that the install rebuilt is the system's, not ours.
(cd "$prefix" && find . -type f \( ! -path './share/mime/*' -o -path './share/mime/packages/*' \) \
  -printf '%s\t%P\n' | sort -k2 |
  awk -F'\t' '{ printf "  %10d  %s\n", $1, $2; total += $1 } END { printf "  %10d  total\n", total }')
