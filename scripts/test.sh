#!/usr/bin/env bash
# Builds everything and runs every test (under a virtual display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${PELKO_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja ${PELKO_CMAKE_ARGS:-}
cmake --build "$build"
jobs=$(nproc)
# The program's journeys and layout runs spend most of their time waiting
# for the display and at the user's pace (a journey shard about a seventh of
# a core, a layout run about a quarter), so sixteen of them share two cores
# well.
if ((jobs < 16)); then jobs=16; fi
bash scripts/with-own-display.sh ctest --test-dir "$build" --output-on-failure -j "$jobs"
