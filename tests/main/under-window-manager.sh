#!/usr/bin/env bash
# Runs journeys of the program's test binary on a display of its own under
# a window manager, as users run the program: there the keyboard focus
# moves to every window that is mapped, a message box takes it from the
# field being typed in, and windows start at the size the manager gives.
# Usage: under-window-manager.sh <test_program> <test filter>
set -uo pipefail
binary=$(realpath "$1")
filter=$2
cd "$(dirname "$0")/../.."
source scripts/own-display.sh
dir=$(mktemp -d)
trap 'stop_servers; rm -rf "$dir"' EXIT
start_display "$dir/display" || exit 1
export DISPLAY=":$(head -n1 "$dir/display")"
openbox --sm-disable >/dev/null 2>&1 &
servers+=($!)
# Until the manager has taken the screen.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
"$binary" --gtest_brief=1 --gtest_filter="$filter"
