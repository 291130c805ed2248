#!/usr/bin/env bash
# Prints each test program's time from the last CTest run of a build tree, its shards added
# up, longest first, as the VO_SECONDS_<name> lines of tests/CMakeLists.txt want them.
# Run the whole suite first (scripts/test.sh); BUILD_DIR picks another tree.
#   bash scripts/test-times.sh            the VO_SECONDS_<name> lines
#   bash scripts/test-times.sh --entries  every entry (program or shard) and its own time,
#                                         slowest first, then their sum: set beside CTest's
#                                         "Total Test time" it shows how well the slots are packed
set -euo pipefail
source "$(dirname "$0")/env.sh"
log=$BUILD_DIR/Testing/Temporary/LastTest.log
[ -f "$log" ] || { echo "no CTest log in $BUILD_DIR: run scripts/test.sh first" >&2; exit 1; }
if [ "${1:-}" = --entries ]; then
  awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3; next }
       /^Test time = / && name != "" { printf "%8.2f %s\n", $4, name; sum += $4; name = "" }
       END { printf "%8.2f (sum of the entries)\n", sum > "/dev/stderr" }' "$log" | sort -rn
  exit 0
fi
awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3; next }
     /^Test time = / && name ~ /^vo_.*_tests/ {
       sub(/\.[0-9]+$/, "", name)
       sub(/^vo_/, "", name); sub(/_tests$/, "", name)
       t[name] += $4
       name = ""
     }
     END { for (n in t) printf "set(VO_SECONDS_%s %d)\n", n, t[n] + 0.999 }' "$log" |
  sort -t' ' -k2 -n -r
