#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in a
# build folder of its own (build-sanitizers) and runs every test under a
# virtual display. Not part of CI: it takes several times as long as the
# plain build and tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${PELKO_SANITIZER_BUILD_DIR:-build-sanitizers}
# wxDynamicCast casts to the asked class before it checks the object's class,
# so the vptr check would report every cast that rightly answers null.
flags="-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DPELKO_TEST_BINARY_TIMEOUT=5400
cmake --build "$build" -j "${PELKO_BUILD_JOBS:-3}"
# Leaks of the system libraries' caches (kept until exit) are the
# only ones let through, named by library.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1:suppressions=$PWD/scripts/ubsan.supp}
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
# A single test may take several times its plain time here.
export PELKO_TEST_TIMEOUT=${PELKO_TEST_TIMEOUT:-900}
xvfb-run -a -s "-screen 0 1600x1200x24" ctest --test-dir "$build" --output-on-failure -j "${PELKO_TEST_JOBS:-2}"
