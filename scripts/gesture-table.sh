#!/usr/bin/env bash
# Runs the whole gesture table: every entry of every device's catalogue
# through the user's gestures in the running program (CI runs one entry of
# each kind per device). Builds first, then deals every device's rows out
# over PELKO_GESTURE_JOBS runs of the test binary beside each other
# (default 6), each on a display of its own; PELKO_GESTURE_ONLY names rows
# (class names or labels, separated by commas) to run only those again.
# Each run's output is in <build>/gesture-table/slice-<n>.log; at the end
# come each device's line of rows and time, the dialogs that had nothing to
# type a value into, each device's rows typed into, the rows that failed
# and the whole run's time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${PELKO_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja ${PELKO_CMAKE_ARGS:-}
cmake --build "$build" --target test_program
jobs=${PELKO_GESTURE_JOBS:-6}
# A run takes its share of a device's rows in one test, far longer than
# a test of the suite may take.
export PELKO_TEST_TIMEOUT=${PELKO_TEST_TIMEOUT:-3600}
logs="$build/gesture-table"
rm -rf "$logs"
mkdir -p "$logs"

source scripts/own-display.sh

start=$(date +%s)
runs=()
for ((slice = 0; slice < jobs; slice++)); do
  start_display "$logs/display-$slice"
  display=$(head -n1 "$logs/display-$slice")
  DISPLAY=":$display" PELKO_GESTURE_TABLE=full PELKO_GESTURE_SLICES=$jobs PELKO_GESTURE_SLICE=$slice \
    "$build/bin/test_program" --gtest_filter='Devices/GestureTable.*' >"$logs/slice-$slice.log" 2>&1 &
  runs+=($!)
done
failed=0
for run in "${runs[@]}"; do
  wait "$run" || failed=1
done
cat "$logs"/slice-*.log | grep -h '^\[ gestures \]\|^\[ differs  \]\|^\[ untyped  \]' | sort -u || true
# Each run tells the values it typed into the dialogs of its share.
cat "$logs"/slice-*.log | grep -h '^\[ typed    \]' |
  awk '{ rows[$4] += $5; values[$4] += $9 }
       END { for (d in rows) printf "[ typed    ] %s %d rows typed into, %d values\n", d, rows[d], values[d] }' |
  sort || true
echo "Rows that failed:"
cat "$logs"/slice-*.log | grep -h -A1 '^Google Test trace:' | grep -v '^Google Test trace:\|^--$' |
  grep -o '(.*)$' | sort | uniq -c || true
echo "The whole table in $(($(date +%s) - start)) s with $jobs runs beside each other."
exit $failed
