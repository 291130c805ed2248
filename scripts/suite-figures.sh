#!/usr/bin/env bash
# The suite's figures, each beside the machine's load (the figures mean little on a busy machine):
#   bash scripts/suite-figures.sh [runs] [cpu-list...]   e.g. 3 all 0,1
#       consecutive full runs of scripts/test.sh on all cores ("all") and pinned to the cores
#       given (taskset): for each, the test phase (CTest's "Total Test time"), the sum of the
#       entries' own times (how full the slots were kept) and every entry that passed only on
#       its second run. The runs build first, so the test phase is the tests' alone; a run that
#       had to build shows its build line too.
#   bash scripts/suite-figures.sh --fresh
#       a fresh machine's first run: ../shared/tools/fresh-machine-test (a new Debian root with
#       nothing installed and empty caches, this checkout cloned into it) runs scripts/test.sh,
#       and its parts are read from the lines the scripts print: packages, dependency builds
#       (each one's wall and processor seconds), the project build (wall and processor seconds),
#       the Wine prefix's preparation and the test phase.
#   bash scripts/suite-figures.sh --fresh-here [folder]
#       the same parts on this machine, its packages as they are: scripts/test.sh with a
#       dependency cache and a build tree of its own, both empty (under the folder given, by
#       default build-fresh in the checkout, emptied first), so nothing is taken from
#       /var/cache/vo-deps or another tree.
set -uo pipefail
source "$(dirname "$0")/env.sh"
logs=$(mktemp -d)

parts() {
  grep -E '^\[(setup|build)\] (packages|built |dependency builds|project build|Wine prefix)|^\[test\] ' "$1"
  sed -n 's/^Total Test time (real) = */test phase: /p' "$1"
  grep -E '^[0-9]+% tests passed' "$1"
  sed -n '/^Passed only on the second run:/,$p' "$1"
}

if [ "${1:-}" = --fresh ]; then
  tool=$VO_ROOT/../shared/tools/fresh-machine-test
  [ -x "$tool" ] || { echo "no $tool: run scripts/test.sh on a new machine and read its [setup], [build] and [test] lines" >&2; exit 1; }
  log=$logs/fresh.log
  echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
  start=$(date +%s)
  (cd "$VO_ROOT" && "$tool") >"$log" 2>&1
  rc=$?
  echo "fresh machine's first run: $(( $(date +%s) - start )) s in all (the new root's making included), exit $rc"
  echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
  # The tool prints only the end of the new root's run and where its whole log is.
  full=$(sed -n 's/^exit [0-9]*; full log: \([^;]*\);.*/\1/p' "$log" | tail -1)
  [ -n "$full" ] && [ -f "$full" ] && log=$full
  parts "$log"
  echo "log in $log"
  exit "$rc"
fi

if [ "${1:-}" = --fresh-here ]; then
  dir=${2:-$VO_ROOT/build-fresh}
  case "$dir" in /*) ;; *) dir=$PWD/$dir ;; esac
  case "$dir" in "$VO_DEPS_CACHE"|/var/cache/vo-deps*|"$VO_ROOT"|"$VO_ROOT/build") echo "not a folder of its own: $dir" >&2; exit 2 ;; esac
  # A previous run's prefix server and displays end with its test.sh; stop a server left over.
  [ -d "$dir/build/wineprefix" ] && WINEPREFIX=$dir/build/wineprefix wineserver -k 2>/dev/null || true
  rm -rf "$dir" && mkdir -p "$dir"
  log=$dir/fresh-here.log
  echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
  start=$(date +%s)
  VO_DEPS_CACHE=$dir/deps BUILD_DIR=$dir/build bash "$VO_ROOT/scripts/test.sh" >"$log" 2>&1
  rc=$?
  echo "first run with empty caches: $(( $(date +%s) - start )) s in all, exit $rc"
  echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
  parts "$log"
  echo "log in $log"
  exit "$rc"
fi

runs=${1:-3}
shift || true
[ $# -gt 0 ] || set -- all
for cpus in "$@"; do
  for run in $(seq 1 "$runs"); do
    log=$logs/$cpus-$run.log
    load=$(cut -d' ' -f1-3 /proc/loadavg)
    if [ "$cpus" = all ]; then
      bash "$VO_ROOT/scripts/test.sh" >"$log" 2>&1
    else
      taskset -c "$cpus" bash "$VO_ROOT/scripts/test.sh" >"$log" 2>&1
    fi
    rc=$?
    total=$(sed -n 's/^Total Test time (real) = *//p' "$log")
    sum=$(sed -n 's/^\[test\] sum of the entries: *//p' "$log")
    summary=$(grep -E '^[0-9]+% tests passed' "$log")
    flaky=$(sed -n '/^Passed only on the second run:/,$p' "$log" | tail -n +2 | tr -s ' \n' ' ')
    printf 'cpus %-6s run %d: test phase %s; entries %s; %s; exit %d; passed only on a second run: %s; load %s -> %s\n' \
      "$cpus" "$run" "$total" "$sum" "$summary" "$rc" "${flaky:-none}" "$load" "$(cut -d' ' -f1-3 /proc/loadavg)"
    grep -E '^\[build\] project build:' "$log" | sed 's/^/    /'
  done
done
echo "logs in $logs"
