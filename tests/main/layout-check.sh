#!/usr/bin/env bash
# The layout check of every device's dialogs, each device in German and
# then in English: usage layout-check.sh <test_program> <log folder>.
# PELKO_LAYOUT_JOBS runs (default 7) take the devices in turn, each run on
# a display of its own: a run waits for the display most of the time.
# Each device's output is in <log folder>/<device>.log; a failed device's
# faults are repeated at the end.
set -uo pipefail
binary=$(realpath "$1")
logs=$2
jobs=${PELKO_LAYOUT_JOBS:-7}
cd "$(dirname "$0")/../.."
source scripts/own-display.sh
rm -rf "$logs"
mkdir -p "$logs"
export PELKO_TEST_TIMEOUT=${PELKO_TEST_TIMEOUT:-900}

start_display "$logs/display-list" || exit 1
devices=$(DISPLAY=":$(head -n1 "$logs/display-list")" "$binary" --gtest_list_tests \
  --gtest_filter='Devices/LayoutCheck.*' | sed -n 's/^  [^/]*\/\([^ ]*\).*/\1/p')
[ -n "$devices" ] || { echo "no device to check" >&2; exit 1; }
read -r -a list <<<"$(echo $devices)"

start=$(date +%s)
runs=()
for ((run = 0; run < jobs && run < ${#list[@]}; run++)); do
  start_display "$logs/display-$run" || exit 1
  display=$(head -n1 "$logs/display-$run")
  (
    for ((i = run; i < ${#list[@]}; i += jobs)); do
      device=${list[$i]}
      DISPLAY=":$display" "$binary" --gtest_brief=1 --gtest_filter="Devices/LayoutCheck.*/$device" \
        >"$logs/$device.log" 2>&1
      echo "rc=$?" >>"$logs/$device.log"
    done
  ) &
  runs+=($!)
done
for pid in "${runs[@]}"; do wait "$pid"; done

failed=0
for device in "${list[@]}"; do
  log="$logs/$device.log"
  grep -h '^\[ layout   \]' "$log" || true
  if ! grep -q '^rc=0$' "$log"; then
    failed=1
    echo "$device failed:"
    grep -v '^\[ layout   \]\|^rc=' "$log" | head -n 200
  fi
done
echo "${#list[@]} devices checked in $(($(date +%s) - start)) s, $jobs beside each other."
exit $failed
