#!/bin/sh
# CTest's cross-compiling emulator: runs one Windows program under the build tree's prefix
# and the wineserver and display that scripts/test.sh started or, when VO_WINE_SLOT names a
# slot (every test entry does), under a display, wineserver and prefix of the slot's own
# (scripts/wine-slot.sh): one of the pool VO_WINE_POOL names, its Wine kept between entries, or
# with VO_REUSE_SLOTS=0 one of the entry's own. Plain sh: it runs once per test entry.
here=$(cd "$(dirname "$0")/.." && pwd)
: "${BUILD_DIR:=$here/build}"
case "$BUILD_DIR" in /*) ;; *) BUILD_DIR=$here/$BUILD_DIR ;; esac
export BUILD_DIR
export WINEPREFIX="$BUILD_DIR/wineprefix"
export WINELOADER=/usr/lib/wine/wine64
# Debian's wine64 keeps wineserver beside the loader, off PATH.
PATH=/usr/lib/wine:$PATH
export WINEDEBUG="${WINEDEBUG:--all}"
# winemenubuilder (desktop menu entries for the Unix side) is not wanted: see scripts/env.sh.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-winemenubuilder.exe=d;mscoree,mshtml=}"
export LC_ALL=ja_JP.UTF-8
# msvcrt understands only the POSIX form of the zone; Wine maps it to Tokyo time too.
export TZ=JST-9
# Xlib reads the resource files once a process, not at every font Wine selects (the file says why).
export XENVIRONMENT="${XENVIRONMENT:-$here/scripts/wine-x-resources}"
# Where an entry's wall time goes, printed at its end (scripts/test-times.sh --split adds the
# lines of a run up): the slot's start, the program, the wait for its output, the slot's end.
vo_now() { date +%s.%N; }
t_start=$(vo_now)
# vo_cpu VAR: the processor time, in nanoseconds, that the entry has used so far: its own group
# and, in a pooled slot, what the slot's processes did since the entry took it. Read with the
# shell's own read: a process start per look would cost more than some of the parts it splits.
vo_cpu() {
  vo_c=0
  vo_s=${slot_cg_before:-0}
  [ -z "$vo_cg" ] || read -r vo_c <"$vo_cg/cpuacct.usage" 2>/dev/null
  [ -z "${slot_pool:-}" ] || [ -z "${slot_cg:-}" ] || read -r vo_s <"$slot_cg/cpuacct.usage" 2>/dev/null
  eval "$1=\$((vo_c + vo_s - ${slot_cg_before:-0}))"
}
# The processor time of everything the entry starts (Xvfb, the wineserver, every Wine process)
# is counted in a cpuacct group of the entry's own where the machine lets us make one: the
# suite's budget is processor time, and an entry's wall time says little on a loaded machine.
# The groups are named after the build tree's folder as well: the machine's groups are shared by
# every build tree on it, and the same entry may run in two at once.
vo_cg=
if [ -n "${VO_WINE_SLOT:-}" ] && [ -w /sys/fs/cgroup/cpuacct ]; then
  vo_cg=/sys/fs/cgroup/cpuacct/vo-tests/$(stat -c %d-%i "$BUILD_DIR" 2>/dev/null)/$VO_WINE_SLOT
  if mkdir -p "$vo_cg" 2>/dev/null && echo 0 >"$vo_cg/cpuacct.usage" 2>/dev/null &&
     echo $$ >"$vo_cg/tasks" 2>/dev/null; then :; else vo_cg=; fi
fi
if [ -n "${VO_WINE_SLOT:-}" ]; then
  . "$here/scripts/display.sh"
  . "$here/scripts/wine-slot.sh"
  trap vo_slot_abandon EXIT
  trap 'exit 143' TERM INT
  vo_slot_up "$VO_WINE_SLOT" "${VO_WINE_POOL:-}" || exit 1
fi
t_up=$(vo_now)
vo_cpu c_up
# Wine hands every process it starts the starter's Unix standard error, whatever standard
# handles the starter gave it: a program a test started and that outlives the test would keep
# CTest's output pipe open, and CTest waits for that pipe up to the time-out although the test
# has ended. So the test writes into a FIFO that a relay copies to CTest; once the test has
# ended, the relay gets a moment to drain and is then stopped.
dir=$(mktemp -d "${TMPDIR:-/tmp}/vo-wine-run.XXXXXX") || exec "$WINELOADER" "$@"
if ! mkfifo "$dir/out"; then
  rmdir "$dir"
  exec "$WINELOADER" "$@"
fi
cat "$dir/out" 8>&- &
relay=$!
"$WINELOADER" "$@" >"$dir/out" 2>&1 8>&-
rc=$?
t_ran=$(vo_now)
vo_cpu c_ran
slot_c_reset=$c_ran
slot_c_files=$c_ran
# What the test left running (a program it started; the desktop and services too in a slot of
# its own) ends now rather than holding the output for the relay's moment; a pooled slot is
# checked and reset for its next entry, or stopped.
if [ -n "${VO_WINE_SLOT:-}" ]; then
  vo_slot_down "$rc"
  trap - EXIT
fi
t_down=$(vo_now)
vo_cpu c_down
(sleep 2; kill "$relay") >/dev/null 2>&1 &
stopper=$!
wait "$relay" 2>/dev/null
kill "$stopper" 2>/dev/null
rm -rf "$dir"
if [ -n "${VO_WINE_SLOT:-}" ]; then
  awk -v a="$t_start" -v b="$t_up" -v c="$t_ran" -v d="$t_down" -v e="$(vo_now)" \
    -v p="$slot_t_copied" -v q="$slot_t_display" -v r="$slot_t_server" 'BEGIN {
    printf "wine-run: split: slot up %.2f s (prefix %.2f, display %.2f, server %.2f, services %.2f),",
      b - a, p - a, q - p, r - q, b - r
    printf " program %.2f s, slot down %.2f s, output %.2f s\n", c - b, d - c, e - d }' >&2
  # The same parts in processor time (the output's drain is the relay's, and small).
  [ -z "$vo_cg" ] || awk -v u="$c_up" -v r="$c_ran" -v k="$slot_c_reset" -v f="$slot_c_files" -v d="$c_down" 'BEGIN {
    printf "wine-run: cpu split: slot up %.2f s, program %.2f s, slot down %.2f s (reset %.2f, drive C %.2f)\n",
      u / 1e9, (r - u) / 1e9, (d - r) / 1e9, (k - r) / 1e9, (f - k) / 1e9 }' >&2
  # scripts/test-times.sh --split counts the Wine starts of a run from these lines.
  if [ -n "$slot_pool" ]; then
    if [ -n "$slot_started" ]; then
      echo "wine-run: slot ${slot_base##*/} started ($slot_started), left $slot_left" >&2
    else
      echo "wine-run: slot ${slot_base##*/} reused, left $slot_left" >&2
      [ -z "${slot_idle_cpu:-}" ] || awk -v c="$slot_idle_cpu" -v a="$t_start" -v r="$recent" 'BEGIN {
        printf "wine-run: slot idle %.1f s before, cpu %.3f s\n", a - r, c / 1e9 }' >&2
    fi
  else
    echo "wine-run: slot $VO_WINE_SLOT started ($slot_started), left $slot_left" >&2
  fi
fi
if [ -n "$vo_cg" ]; then
  # A pooled slot's own processes count in its group: what they did while the entry held the
  # slot (all of it when the entry started them) is the entry's.
  slot_cpu=0
  if [ -n "${slot_pool:-}" ] && [ -n "${slot_cg:-}" ]; then
    slot_cpu=$(( $(cat "$slot_cg/cpuacct.usage" 2>/dev/null || echo "$slot_cg_before") - slot_cg_before ))
  fi
  awk -v s="$slot_cpu" '{ printf "wine-run: cpu %.2f s\n", ($1 + s) / 1e9 }' "$vo_cg/cpuacct.usage" >&2
  # The group goes once its last process has left; a program the entry left running keeps it.
  echo $$ >/sys/fs/cgroup/cpuacct/tasks 2>/dev/null
  rmdir "$vo_cg" 2>/dev/null
fi
# Rarely a Wine process ends at once without a word: its status is the only trace it leaves.
[ "$rc" = 0 ] || echo "wine-run: $(basename "$1") ended with status $rc" >&2
exit "$rc"
