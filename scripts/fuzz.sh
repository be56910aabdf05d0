#!/usr/bin/env bash
# Builds the fuzz targets with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (build folder build-fuzz), replays each
# target's kept regression inputs, then fuzzes each target for the given
# number of seconds (default 60) under a virtual display, PELKO_FUZZ_JOBS
# targets at a time (default 2, one core each). Crashes land in
# build-fuzz/artifacts/<target>/, each target's log in build-fuzz/<target>.log.
# With --compile it only compiles the targets' own sources (CI's check that
# what only clang builds still builds) and fuzzes nothing.
#
#   bash scripts/fuzz.sh [seconds [target...]]
#   bash scripts/fuzz.sh --compile
set -euo pipefail
script=$(realpath "$0")
cd "$(dirname "$script")/.."
build=${PELKO_FUZZ_BUILD_DIR:-build-fuzz}

# One target, run by the loop below inside the virtual display.
if [[ ${1:-} == --one ]]; then
  seconds=$2 target=$3
  corpus="$build/corpus/$target" artifacts="$build/artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  cp -n fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
  # Inputs that once failed must pass before anything new is tried.
  if compgen -G "fuzz/regressions/$target/*" >/dev/null; then
    "$build/fuzz/$target" fuzz/regressions/"$target"/* >"$build/$target.regressions.log" 2>&1
  fi
  # A finding aborts the target; a plain failure lets xargs go on with the
  # others, where a death by a signal would stop it.
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" >"$build/$target.log" 2>&1 || exit 1
  exit 0
fi

compile=0
if [[ ${1:-} == --compile ]]; then compile=1; shift; fi
seconds=${1:-60}
shift || true
# Every target the build declares, so that a new one is fuzzed without a
# second list to keep.
mapfile -t targets < <(sed -n 's/^pelko_fuzz_target(\([a-z0-9_]*\).*/\1/p' fuzz/CMakeLists.txt)
if (($#)); then targets=("$@"); fi
PELKO_FUZZ=1 bash scripts/install-deps.sh
# Without the vptr check, as in the sanitizer test build: wx's cast macro
# static_casts to the wanted class before it asks the class info, which
# that check reports for every object of another class.
flags="-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined -fsanitize=fuzzer-no-link -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DPELKO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags"
if ((compile)); then
  # Each target's own source and the shared main once, without the
  # libraries they link.
  mapfile -t objects < <(ninja -C "$build" -t targets all |
    sed -n 's|^\(fuzz/CMakeFiles/[a-z0-9_]*\.dir/[A-Za-z0-9_]*\.cpp\.o\):.*|\1|p' |
    awk '!/FuzzMain/ || !main++')
  exec cmake --build "$build" -j "${PELKO_BUILD_JOBS:-3}" --target "${objects[@]}"
fi
cmake --build "$build" -j "${PELKO_BUILD_JOBS:-3}" --target "${targets[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1:suppressions=$PWD/scripts/ubsan.supp}
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
export GTK_A11Y=none NO_AT_BRIDGE=1 PELKO_FUZZ_BUILD_DIR=$build
status=0
printf '%s\n' "${targets[@]}" |
  bash scripts/with-own-display.sh xargs -P "${PELKO_FUZZ_JOBS:-2}" -I{} bash "$script" --one "$seconds" {} || status=1
for t in "${targets[@]}"; do
  echo "== $t"
  grep -E "stat::number_of_executed_units|DONE +cov: .*ft:" "$build/$t.log" | tail -2 || true
done
exit $status
