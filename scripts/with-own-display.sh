#!/usr/bin/env bash
# Runs a command on a virtual display of its own and ends the display with
# it. The display server takes the first free number itself, so that any
# number of these started at once never race for one: "xvfb-run -a" picks
# the number before its server starts, and two runs started together may
# pick the same, the one that loses then runs its command against the
# other's display and cannot open it.
# Usage: with-own-display.sh <command> [arguments...]
set -uo pipefail
source "$(dirname "$0")/own-display.sh"
dir=$(mktemp -d)
trap 'stop_servers; rm -rf "$dir"' EXIT
start_display "$dir/display" || exit 1
export DISPLAY=":$(head -n1 "$dir/display")"
"$@"
