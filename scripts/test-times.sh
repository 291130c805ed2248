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
#   bash scripts/test-times.sh --split    where the entries' time went, added up over the run:
#                                         the slots' start (prefix copy, display, wineserver,
#                                         Wine's services), the programs' own start and end,
#                                         their cases, the slots' end and the output's drain
#                                         (scripts/wine-run.sh prints each entry's parts), the
#                                         same parts in processor time (the keeper's reset and
#                                         drive C's put-back apart), how often a slot's Wine
#                                         started (and why) or was reused, and what pooled slots
#                                         used while they waited for their next entry
#   bash scripts/test-times.sh --cpu [N]  the N entries (all unless given) that used the most
#                                         processor time (everything each started, Xvfb and
#                                         Wine included), beside their wall time, then the sum:
#                                         on a loaded machine the budget that decides the phase
#
# A program's line is the time it takes run whole: its cases' time in all its shards plus one
# entry's fixed cost (the mean over its entries of what was not its cases), not each shard's
# fixed cost again: a program split into many shards would otherwise look longer each time and
# be split further.
set -euo pipefail
source "$(dirname "$0")/env.sh"
log=$BUILD_DIR/Testing/Temporary/LastTest.log
[ -f "$log" ] || { echo "no CTest log in $BUILD_DIR: run scripts/test.sh first" >&2; exit 1; }
if [ "${1:-}" = --entries ]; then
  # The slots each entry takes (its PROCESSORS, one when none is set): with VO_TEST_SLOTS (how
  # many slots the run had, as scripts/test.sh passes it) the entries' slot time over the slots
  # is printed too. When that is close to CTest's "Total Test time", the slots bound the run,
  # not the processor.
  awk -v slots="${VO_TEST_SLOTS:-}" '
       FNR == NR {
         if ($0 ~ /^set_tests_properties\(\[=\[/ && match($0, /PROCESSORS "[0-9]+"/)) {
           n = substr($0, RSTART + 12, RLENGTH - 13)
           name = $0
           sub(/^set_tests_properties\(\[=\[/, "", name)
           sub(/\]=\].*/, "", name)
           procs[name] = n
         }
         next
       }
       /^[0-9]+\/[0-9]+ Testing: / { name = $3; next }
       /^Test time = / && name != "" {
         printf "%8.2f %s\n", $4, name; sum += $4
         slot += $4 * (name in procs ? procs[name] : 1); name = ""
       }
       END {
         printf "%8.2f (sum of the entries)\n", sum > "/dev/stderr"
         if (slots > 0) printf "%8.2f (their slot time over the %d slots)\n", slot / slots, slots > "/dev/stderr"
       }' "$BUILD_DIR/tests/CTestTestfile.cmake" "$log" | sort -rn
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
if [ "${1:-}" = --cpu ]; then
  awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3; cpu = ""; next }
       /^wine-run: cpu [0-9.]+ s$/ && name != "" { cpu = $3 }
       /^Test time = / && name != "" {
         if (cpu != "") { printf "%8.2f cpu %8.2f wall %s\n", cpu, $4, name; sum += cpu; wall += $4; n++ }
         name = ""
       }
       END { printf "%8.2f cpu %8.2f wall (sum of %d entries)\n", sum, wall, n > "/dev/stderr" }' "$log" |
    sort -rn | sed -n "1,${2:-\$}p"
  exit 0
fi
if [ "${1:-}" = --split ]; then
  awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3; cases = 0; next }
       /^\[==========\] .* ran\. \([0-9]+ ms total\)$/ && name != "" {
         ms = $(NF - 2); sub(/^\(/, "", ms); cases = ms / 1000
       }
       /^wine-run: split: / && name != "" {
         line = $0; gsub(/[(),]/, " ", line); n = split(line, w, " ")
         for (i = 1; i < n; i++) if (w[i + 1] ~ /^[0-9.]+$/) v[w[i]] = w[i + 1]
         up += v["up"]; prefix += v["prefix"]; display += v["display"]; server += v["server"]
         services += v["services"]; program += v["program"]; casesum += cases
         down += v["down"]; output += v["output"]; parted++
       }
       /^wine-run: cpu [0-9.]+ s$/ && name != "" { cpu += $3; cpus++ }
       /^wine-run: cpu split: / && name != "" {
         line = $0; gsub(/[(),]/, " ", line); n = split(line, w, " ")
         for (i = 1; i < n; i++) if (w[i + 1] ~ /^[0-9.-]+$/) c[w[i]] = w[i + 1]
         cup += c["up"]; cprogram += c["program"]; cdown += c["down"]; creset += c["reset"]; cfiles += c["C"]
         csplit++
       }
       /^wine-run: slot idle [0-9.]+ s before, cpu [0-9.]+ s$/ && name != "" { idle += $4; idlecpu += $8 }
       /^wine-run: slot [^ ]+ reused/ && name != "" { reused++ }
       /^wine-run: slot [^ ]+ started/ && name != "" {
         started++; why = $0; sub(/^[^(]*\(/, "", why); sub(/\).*$/, "", why); reason[why]++
       }
       /^Test time = / && name != "" { total += $4; entries++; name = "" }
       END {
         printf "%d entries, %d with their parts; their times add up to %.1f s\n", entries, parted, total
         printf "%10.1f s  slot start, of which:\n", up
         printf "%10.1f s    prefix copy\n%10.1f s    display\n%10.1f s    wineserver\n%10.1f s    Wine services (wineboot, services.exe)\n", prefix, display, server, services
         printf "%10.1f s  programs, of which:\n", program
         printf "%10.1f s    their own start and end\n%10.1f s    their cases\n", program - casesum, casesum
         printf "%10.1f s  slot end\n%10.1f s  output drained\n", down, output
         if (parted) printf "per entry: %.2f s fixed (slot, start, end), %.2f s cases\n", (total - casesum) / entries, casesum / entries
         if (cpus) printf "processor time of %d entries: %.1f s (%.2f s per entry)\n", cpus, cpu, cpu / cpus
         if (csplit) {
           printf "processor time by part, %d entries:\n", csplit
           printf "%10.1f s  slot start\n%10.1f s  programs\n%10.1f s  slot end, of which:\n", cup, cprogram, cdown
           printf "%10.1f s    the keeper'"'"'s reset\n%10.1f s    drive C put back\n", creset, cfiles
         }
         if (idle) printf "pooled slots idle between entries: %.1f s, their processes %.1f CPU-s\n", idle, idlecpu
         if (started + reused) {
           printf "Wine started %d times, reused %d times", started, reused
           sep = ": "
           for (r in reason) { printf "%s%d %s", sep, reason[r], r; sep = ", " }
           printf "\n"
         }
       }' "$log"
  exit 0
fi
# Per program: its cases' time over its shards, plus the mean of what each entry spent besides.
awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3; cases = 0; next }
     /^\[==========\] .* ran\. \([0-9]+ ms total\)$/ && name != "" {
       ms = $(NF - 2); sub(/^\(/, "", ms); cases = ms / 1000
     }
     /^Test time = / && name ~ /^vo_.*_tests/ {
       sub(/\.[0-9]+$/, "", name)
       sub(/^vo_/, "", name); sub(/_tests$/, "", name)
       c[name] += cases
       fixed[name] += $4 - cases
       n[name]++
       name = ""
     }
     END { for (p in c) printf "set(VO_SECONDS_%s %d)\n", p, c[p] + fixed[p] / n[p] + 0.999 }' "$log" |
  sort -t' ' -k2 -n -r
