#!/bin/sh
# CTest's cross-compiling emulator: runs one Windows program under the build tree's prefix
# and the wineserver and display that scripts/test.sh started or, when VO_WINE_SLOT names a
# slot (every test entry does), under a display, wineserver and prefix of the slot's own
# (scripts/wine-slot.sh): one of the pool VO_WINE_POOL names, its Wine kept between entries, or
# with VO_REUSE_SLOTS=0 one of the entry's own. Plain sh: it runs once per test entry.
case $0 in */*) here=${0%/*} ;; *) here=. ;; esac
here=$(cd "$here/.." && pwd)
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
# The script runs once per entry and every process it starts costs some milliseconds of
# processor time on a busy machine (over 20 an entry once): times, files and numbers are read
# with the shell's own read and figured with its own arithmetic where it can.
# vo_now (scripts/display.sh, which the slot's script needs too) reads the clock.
. "$here/scripts/display.sh"
# vo_dec VAR VALUE UNIT DIGITS: VALUE (an integer count of UNITs of a second) as seconds with
# DIGITS decimals, rounded as printf's %f rounds.
vo_dec() {
  vo_v=$2
  vo_sign=
  [ "$vo_v" -ge 0 ] || { vo_sign=-; vo_v=$((-vo_v)); }
  vo_scale=1
  vo_i=0
  while [ "$vo_i" -lt "$4" ]; do vo_scale=$((vo_scale * 10)); vo_i=$((vo_i + 1)); done
  vo_v=$(( (vo_v * vo_scale * 2 / $3 + 1) / 2 ))
  if [ "$4" = 0 ]; then
    eval "$1=\$vo_sign\$vo_v"
  else
    vo_f=$((vo_v % vo_scale + vo_scale))
    eval "$1=\$vo_sign\$((vo_v / vo_scale)).\${vo_f#1}"
  fi
}
# vo_secs UNIT DIGITS VALUE...: each VALUE as vo_dec gives it, in vo_secs, one word each.
vo_secs() {
  vo_u=$1
  vo_d=$2
  shift 2
  vo_secs=
  for vo_x in "$@"; do
    vo_dec vo_x "$vo_x" "$vo_u" "$vo_d"
    vo_secs="$vo_secs $vo_x"
  done
}
vo_now t_start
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
  # scripts/test.sh names the tree's group once for the run.
  vo_cg=/sys/fs/cgroup/cpuacct/vo-tests/${VO_CG_TREE:-$(stat -c %d-%i "$BUILD_DIR" 2>/dev/null)}/$VO_WINE_SLOT
  if mkdir -p "$vo_cg" 2>/dev/null && echo 0 >"$vo_cg/cpuacct.usage" 2>/dev/null &&
     echo $$ >"$vo_cg/tasks" 2>/dev/null; then :; else vo_cg=; fi
fi
if [ -n "${VO_WINE_SLOT:-}" ]; then
  . "$here/scripts/wine-slot.sh"
  trap vo_slot_abandon EXIT
  trap 'exit 143' TERM INT
  vo_slot_up "$VO_WINE_SLOT" "${VO_WINE_POOL:-}" || exit 1
fi
vo_now t_up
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
if [ -n "${VO_FAKE_CLOCK:-}" ]; then
  # An entry whose programs see their wall clock moved (tests/support/FakeClock.h): Debian's
  # libfaketime preloaded into the test program, and so into every Wine process it starts, adds
  # the seconds the file VO_FAKE_CLOCK holds, read again at every call. The monotonic clock (and
  # with it every timer and wait) and file times stay real, and so does the slot's wineserver.
  mkdir -p "${VO_FAKE_CLOCK%/*}" && echo +0 >"$VO_FAKE_CLOCK"
  LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1 FAKETIME_TIMESTAMP_FILE=$VO_FAKE_CLOCK \
    FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 "$WINELOADER" "$@" >"$dir/out" 2>&1 8>&-
else
  "$WINELOADER" "$@" >"$dir/out" 2>&1 8>&-
fi
rc=$?
vo_now t_ran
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
vo_now t_down
vo_cpu c_down
(sleep 2; kill "$relay") >/dev/null 2>&1 &
stopper=$!
wait "$relay" 2>/dev/null
kill "$stopper" 2>/dev/null
rm -rf "$dir"
if [ -n "${VO_WINE_SLOT:-}" ]; then
  vo_now t_end
  vo_secs 100 2 $((t_up - t_start)) $((slot_t_copied - t_start)) $((slot_t_display - slot_t_copied)) \
    $((slot_t_server - slot_t_display)) $((t_up - slot_t_server)) $((t_ran - t_up)) $((t_down - t_ran)) \
    $((t_end - t_down))
  # One word a part, unquoted.
  printf 'wine-run: split: slot up %s s (prefix %s, display %s, server %s, services %s), program %s s, slot down %s s, output %s s\n' $vo_secs >&2
  # The same parts in processor time (the output's drain is the relay's, and small).
  if [ -n "$vo_cg" ]; then
    vo_secs 1000000000 2 "$c_up" $((c_ran - c_up)) $((c_down - c_ran)) $((slot_c_reset - c_ran)) \
      $((slot_c_files - slot_c_reset))
    printf 'wine-run: cpu split: slot up %s s, program %s s, slot down %s s (reset %s, drive C %s)\n' $vo_secs >&2
  fi
  # scripts/test-times.sh --split counts the Wine starts of a run from these lines.
  if [ -n "$slot_pool" ]; then
    if [ -n "$slot_started" ]; then
      echo "wine-run: slot ${slot_base##*/} started ($slot_started), left $slot_left" >&2
    else
      echo "wine-run: slot ${slot_base##*/} reused, left $slot_left" >&2
      if [ -n "${slot_idle_cpu:-}" ]; then
        vo_dec a $((t_start - recent)) 100 1
        vo_dec b "$slot_idle_cpu" 1000000000 3
        echo "wine-run: slot idle $a s before, cpu $b s" >&2
      fi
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
    left=$slot_cg_before
    read -r left <"$slot_cg/cpuacct.usage" 2>/dev/null
    slot_cpu=$((left - slot_cg_before))
  fi
  if read -r used <"$vo_cg/cpuacct.usage" 2>/dev/null; then
    vo_dec a $((used + slot_cpu)) 1000000000 2
    echo "wine-run: cpu $a s" >&2
  fi
  # The group goes once its last process has left; a program the entry left running keeps it.
  echo $$ >/sys/fs/cgroup/cpuacct/tasks 2>/dev/null
  rmdir "$vo_cg" 2>/dev/null
fi
# Rarely a Wine process ends at once without a word: its status is the only trace it leaves.
[ "$rc" = 0 ] || echo "wine-run: $(basename "$1") ended with status $rc" >&2
exit "$rc"
