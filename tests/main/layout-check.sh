#!/usr/bin/env bash
# The layout check of every device's dialogs, each device in German and
# then in English: usage layout-check.sh <test_program> <log folder>.
# PELKO_LAYOUT_JOBS runs (default 7) take the devices in turn, each run on
# a display of its own: a run waits for the display most of the time.
# Each device's output is in <log folder>/<device>.log; a failed device's
# faults are repeated at the end. The devices run under C.UTF-8; the one of
# PELKO_LAYOUT_LOCALE_DEVICE (the room controller with M-Bus, whose bus
# dialogs and settings have most texts with umlauts) runs again under each
# locale of PELKO_LAYOUT_LOCALES as a user's LANG, its output in
# <device>@<locale>.log.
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
for locale in ${PELKO_LAYOUT_LOCALES-C de_DE.UTF-8 en_US.UTF-8}; do
  list+=("${PELKO_LAYOUT_LOCALE_DEVICE:-HVB30_MBUS}@$locale")
done

start=$(date +%s)
runs=()
for ((run = 0; run < jobs && run < ${#list[@]}; run++)); do
  start_display "$logs/display-$run" || exit 1
  display=$(head -n1 "$logs/display-$run")
  (
    for ((i = run; i < ${#list[@]}; i += jobs)); do
      item=${list[$i]}
      device=${item%@*}
      locale=
      if [[ $item == *@* ]]; then locale=${item#*@}; fi
      DISPLAY=":$display" PELKO_TEST_LOCALE="$locale" "$binary" --gtest_brief=1 \
        --gtest_filter="Devices/LayoutCheck.*/$device" >"$logs/$item.log" 2>&1
      echo "rc=$?" >>"$logs/$item.log"
    done
  ) &
  runs+=($!)
done
for pid in "${runs[@]}"; do wait "$pid"; done

failed=0
for item in "${list[@]}"; do
  log="$logs/$item.log"
  grep -h '^\[ layout   \]' "$log" || true
  if ! grep -q '^rc=0$' "$log"; then
    failed=1
    echo "$item failed:"
    grep -v '^\[ layout   \]\|^rc=' "$log" | head -n 200
  fi
done
echo "${#list[@]} devices and locales checked in $(($(date +%s) - start)) s, $jobs beside each other."
exit $failed
