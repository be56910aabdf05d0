#!/usr/bin/env bash
# Builds the fuzz targets with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (build folder build-fuzz), replays each
# target's kept regression inputs, then fuzzes every target for the given
# number of seconds (default 60), all at once, one core each, under a
# virtual display. Crashes land in build-fuzz/artifacts/<target>/.
#
#   bash scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
PELKO_FUZZ=1 bash scripts/install-deps.sh
build=${PELKO_FUZZ_BUILD_DIR:-build-fuzz}
targets=(fuzz_object_xml fuzz_dat fuzz_settings fuzz_translation_memory)
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fsanitize=fuzzer-no-link -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DPELKO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags"
cmake --build "$build" --target "${targets[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp
export GTK_A11Y=none NO_AT_BRIDGE=1

run() {
  local target=$1 corpus="$build/corpus/$1" artifacts="$build/artifacts/$1"
  mkdir -p "$corpus" "$artifacts"
  cp -n fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
  # Inputs that once failed must pass before anything new is tried.
  if compgen -G "fuzz/regressions/$target/*" >/dev/null; then
    "$build/fuzz/$target" fuzz/regressions/"$target"/* >"$build/$target.regressions.log" 2>&1
  fi
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" >"$build/$target.log" 2>&1
}

export -f run
export build seconds
status=0
xvfb-run -a bash -c '
  pids=()
  for t in "$@"; do run "$t" & pids+=($!); done
  status=0
  for p in "${pids[@]}"; do wait "$p" || status=1; done
  exit $status' _ "${targets[@]}" || status=1
for t in "${targets[@]}"; do
  echo "== $t"
  grep -E "stat::number_of_executed_units|cov: .*ft:" "$build/$t.log" | tail -2 || true
done
exit $status
