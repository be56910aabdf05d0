#!/usr/bin/env bash
# Runs the whole gesture table: every entry of every device's catalogue
# through the user's gestures in the running program (CI runs one entry of
# each kind per device). Builds first; the table's shards run
# PELKO_GESTURE_JOBS at a time (default: the processors), each on a display
# of its own; each prints a line per device with its rows and time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${PELKO_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja ${PELKO_CMAKE_ARGS:-}
cmake --build "$build" --target test_program
jobs=${PELKO_GESTURE_JOBS:-$(nproc)}
PELKO_GESTURE_TABLE=full ctest --test-dir "$build" -R '^test_program_gestures_' \
  --output-on-failure -V -j "$jobs" --timeout 7200
