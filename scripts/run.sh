#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${PELKO_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja ${PELKO_CMAKE_ARGS:-}
cmake --build "$build"
program="$build/bin/Pelko2"
if [ ! -x "$program" ]; then
  echo "The program was not built: $program is missing."
  exit 1
fi
exec "$program" "$@"
