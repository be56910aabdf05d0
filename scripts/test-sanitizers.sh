#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer in a build
# folder of its own (build-sanitizers) and runs the tests under a virtual
# display: every test, or with --framework only the framework's packages
# (packages/derav2a) and their tests, which CI runs; PELKO_SANITIZER_SKIP
# names packages whose tests --framework leaves out.
#
#   bash scripts/test-sanitizers.sh [--framework]
set -euo pipefail
cd "$(dirname "$0")/.."
scope=all
if [[ ${1:-} == --framework ]]; then scope=framework; fi
bash scripts/install-deps.sh
build=${PELKO_SANITIZER_BUILD_DIR:-build-sanitizers}
# wxDynamicCast casts to the asked class before it checks the object's class,
# so the vptr check would report every cast that rightly answers null.
# At -O1 with the sanitizers' checks in place, gcc's maybe-uninitialized
# analysis reports values that every path sets (in std::function as
# std::regex uses it, in the small vector's copy); the plain -O2 build keeps
# the warning.
flags="-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
flags+=" -Wno-maybe-uninitialized"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELKO_OPTIMIZE=-O1 \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DPELKO_TEST_BINARY_TIMEOUT=5400
targets=() tests=()
if [[ $scope == framework ]]; then
  # The packages as the build lists them, each with its test binary.
  read -ra packages <<<"$(sed -n '/^set(PELKO_FRAMEWORK_PACKAGES/,/)/{s/set(PELKO_FRAMEWORK_PACKAGES//;s/)//;p}' CMakeLists.txt |
    tr '\n' ' ')"
  for p in "${packages[@]}"; do
    if [[ -f tests/$p/CMakeLists.txt && " ${PELKO_SANITIZER_SKIP:-} " != *" $p "* ]]; then tests+=("$p"); fi
  done
  targets=(--target "${tests[@]/#/test_}")
  tests=(-R "^test_($(IFS='|'; echo "${tests[*]}"))\$")
fi
cmake --build "$build" -j "${PELKO_BUILD_JOBS:-3}" "${targets[@]}"
# Leaks of the system libraries' caches (kept until exit) are the
# only ones let through, named by library.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1:suppressions=$PWD/scripts/ubsan.supp}
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
# A single test may take several times its plain time here.
export PELKO_TEST_TIMEOUT=${PELKO_TEST_TIMEOUT:-900}
bash scripts/with-own-display.sh ctest --test-dir "$build" --output-on-failure \
  -j "${PELKO_TEST_JOBS:-2}" "${tests[@]}"
