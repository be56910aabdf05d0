#!/usr/bin/env bash
# Prints what each target of a build cost, from the build folder's
# .ninja_log: the summed duration of its compile, precompiled-header and link
# steps (each step is one single-threaded process, so on a machine that is
# not overloaded this is its CPU time), most expensive first, with the
# number of steps and the share of the whole.
#
#   bash scripts/build-cost.sh [build-folder]     (default: build)
#
# Only the latest run of each output counts, so after an incremental build
# the figures still describe the whole tree as last built.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${PELKO_BUILD_DIR:-build}}
log="$build/.ninja_log"
if [ ! -f "$log" ]; then
  echo "build-cost: no $log (build first: bash scripts/test.sh)" >&2
  exit 1
fi

printf "%10s  %5s  %6s  %s\n" seconds steps share target
awk -F '\t' '
  # Ninja appends a line per run of a step; the last one of an output holds.
  NR > 1 && NF >= 4 { ms[$4] = $2 - $1 }
  END {
    for (out in ms) {
      if (match(out, /CMakeFiles\/[^\/]+\.dir\//)) {
        # Objects and precompiled headers: .../CMakeFiles/<target>.dir/...
        target = substr(out, RSTART + 11, RLENGTH - 11 - 5)
      } else {
        # Linked outputs: lib<target>.a or the executable <target>.
        n = split(out, part, "/")
        target = part[n]
        if (target ~ /^lib.*\.a$/) target = substr(target, 4, length(target) - 5)
      }
      if (target ~ /^(cmake\.verify_globs|build\.ninja)$/) continue
      cost[target] += ms[out]
      steps[target]++
      total += ms[out]
      count++
    }
    # The sort key goes first and is cut off below; the total sorts last.
    for (t in cost)
      printf "%d\t%10.1f  %5d  %5.1f%%  %s\n", cost[t], cost[t] / 1000, steps[t], total ? 100 * cost[t] / total : 0, t
    printf "%d\t%10.1f  %5d  %5.1f%%  %s\n", -1, total / 1000, count, 100, "(all targets)"
  }' "$log" | sort -t "$(printf '\t')" -k1,1 -rn | cut -f2-
