#!/usr/bin/env bash
# Fails when the program's test binary checks the layout of a device that
# the list of layout entries in tests/main/CMakeLists.txt lacks, or the list
# names a device the binary does not know.
# Usage: layout-devices.sh <test_program> <device>...
set -uo pipefail
binary=$1
shift
listed=$("$(dirname "$0")/../../scripts/with-own-display.sh" "$binary" --gtest_list_tests \
  --gtest_filter='Devices/LayoutCheck.*' | sed -n 's/^  [^/]*\/\([^ ]*\).*/\1/p' | sort)
[ -n "$listed" ] || { echo "the binary lists no device" >&2; exit 1; }
expected=$(printf '%s\n' "$@" | sort)
if [ "$listed" != "$expected" ]; then
  echo "the layout entries do not match the binary's devices:"
  diff <(echo "$expected") <(echo "$listed")
  exit 1
fi
echo "$(echo "$listed" | wc -l) devices, each with its layout entries"
