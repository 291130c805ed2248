#!/usr/bin/env bash
# The project build's figures: a clean build of a tree of its own (build-figures, or BUILD_DIR)
# configured as scripts/build.sh configures, every compile and link timed by
# scripts/compile-cpu.sh. Prints the wall time, the CPU seconds (user + system) of the
# compiler and linker in all, per target and for the slowest translation units, and the load
# average, since on a shared machine the wall time says little without it; CPU seconds compare
# fairly between runs on a busy machine.
#   bash scripts/build-figures.sh [-jN] [slowest-count]   clean build, then the figures
#   bash scripts/build-figures.sh --report [slowest-count]  the figures of the last such build
set -euo pipefail
BUILD_DIR=${BUILD_DIR:-build-figures}
source "$(dirname "$0")/env.sh"
log=$BUILD_DIR/compile-cpu.log
jobs=$(nproc)
report_only=0
case "${1:-}" in
  --report) report_only=1; shift ;;
  -j*) jobs=${1#-j}; shift ;;
esac
top=${1:-25}

if [ "$report_only" -eq 0 ]; then
  bash "$VO_ROOT/scripts/setup.sh" >/dev/null
  bash "$VO_ROOT/scripts/configure.sh"
  launcher="$VO_ROOT/scripts/compile-cpu.sh;$log"
  cmake -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" -DCMAKE_C_COMPILER_LAUNCHER="$launcher" \
    -DCMAKE_CXX_LINKER_LAUNCHER="$launcher" -DCMAKE_C_LINKER_LAUNCHER="$launcher" "$BUILD_DIR" >/dev/null
  cmake --build "$BUILD_DIR" --target clean >/dev/null
  : >"$log"
  read -r load_before _ </proc/loadavg
  start=$EPOCHREALTIME
  cmake --build "$BUILD_DIR" -- -j"$jobs" -k 0 >"$BUILD_DIR/build-figures.out" 2>&1 ||
    { tail -n 40 "$BUILD_DIR/build-figures.out" >&2; echo "the build failed" >&2; exit 1; }
  end=$EPOCHREALTIME
  read -r load_after _ </proc/loadavg
  awk -v a="$start" -v b="$end" -v j="$jobs" -v l0="$load_before" -v l1="$load_after" \
    'BEGIN { printf "wall %.0f s at -j%s (load average %s before, %s after)\n", b - a, j, l0, l1 }' |
    tee "$BUILD_DIR/build-figures.wall"
else
  [ -s "$log" ] || { echo "no timed build in $BUILD_DIR: run without --report first" >&2; exit 1; }
  cat "$BUILD_DIR/build-figures.wall" 2>/dev/null || true
fi

# Lines: user sys wall output. A compile's output names its target's folder (X.dir), a link's
# output is the program or DLL itself.
awk -v top="$top" '
  function target(o,   t) {
    if (match(o, /[^\/]*\.dir\//)) { t = substr(o, RSTART, RLENGTH - 5); return t }
    t = o; sub(/.*\//, "", t); sub(/\.(exe|dll)$/, "", t); return t
  }
  {
    cpu = $1 + $2; t = target($4); link = ($4 !~ /\.(obj|o|gch)$/)
    total += cpu; user += $1; sys += $2
    if (link) { linkcpu += cpu; tl[t] += cpu } else { compcpu += cpu; tc[t] += cpu; tn[t]++; units++ }
    tt[t] += cpu
    if (!link) unit[NR] = sprintf("%8.1f %6.1f %6.1f  %s", cpu, $1, $2, $4)
  }
  END {
    printf "CPU %.0f s (user %.0f, system %.0f): compiling %.0f s in %d units, linking %.0f s\n",
      total, user, sys, compcpu, units, linkcpu
    print "\nper target (CPU s: all, compiling, linking; units; share of all):"
    for (t in tt) printf "%8.1f %8.1f %6.1f %5d %5.1f%%  %s\n", tt[t], tc[t], tl[t], tn[t], 100 * tt[t] / total, t | "sort -rn | head -n 30"
    close("sort -rn | head -n 30")
    printf "\nslowest %d units (CPU s: all, user, system):\n", top
    for (i in unit) print unit[i] | ("sort -rn | head -n " top)
  }' "$log"
