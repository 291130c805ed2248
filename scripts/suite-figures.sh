#!/usr/bin/env bash
# The test suite's figures: the test phase's time (CTest's "Total Test time") of consecutive
# full runs, on all cores and pinned to the cores given, and every entry that passed only on
# its second run. Builds first (through scripts/test.sh), so the times are the tests' alone.
#   bash scripts/suite-figures.sh [runs] [cpu-list...]     e.g. 3 all 0,1
set -uo pipefail
source "$(dirname "$0")/env.sh"
runs=${1:-3}
shift || true
[ $# -gt 0 ] || set -- all
logs=$(mktemp -d)
for cpus in "$@"; do
  for run in $(seq 1 "$runs"); do
    log=$logs/$cpus-$run.log
    if [ "$cpus" = all ]; then
      bash "$VO_ROOT/scripts/test.sh" >"$log" 2>&1
    else
      taskset -c "$cpus" bash "$VO_ROOT/scripts/test.sh" >"$log" 2>&1
    fi
    rc=$?
    total=$(sed -n 's/^Total Test time (real) = *//p' "$log")
    summary=$(grep -E '^[0-9]+% tests passed' "$log")
    flaky=$(sed -n '/^Passed only on the second run:/,$p' "$log" | tail -n +2 | tr -s ' \n' ' ')
    printf 'cpus %-6s run %d: %s; %s; exit %d; passed only on a second run: %s\n' \
      "$cpus" "$run" "$total" "$summary" "$rc" "${flaky:-none}"
  done
done
echo "logs in $logs"
