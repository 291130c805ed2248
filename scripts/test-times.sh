#!/usr/bin/env bash
# Prints each test program's time from the last CTest run of a build tree, its shards added
# up, longest first, as the VO_SECONDS_<name> lines of tests/CMakeLists.txt want them.
# Run the whole suite first (scripts/test.sh); BUILD_DIR picks another tree.
#   bash scripts/test-times.sh            the VO_SECONDS_<name> lines
#   bash scripts/test-times.sh --entries  every entry (program or shard) and its own time,
#                                         slowest first, then their sum: set beside CTest's
#                                         "Total Test time" it shows how well the slots are packed
#   bash scripts/test-times.sh --cases [N]  the N slowest GoogleTest cases (30 unless given), each
#                                         with its entry: where an entry's time goes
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
if [ "${1:-}" = --cases ]; then
  # A case's line "[       OK ] Suite.Case (1234 ms)" (or FAILED) inside its entry's output.
  awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3; next }
       /^\[ +(OK|FAILED) +\] [^ ]+ \([0-9]+ ms\)$/ && name != "" {
         ms = $(NF - 1); sub(/^\(/, "", ms)
         printf "%8.2f %s %s\n", ms / 1000, $(NF - 2), name
       }' "$log" | sort -rn | sed -n "1,${2:-30}p"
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
