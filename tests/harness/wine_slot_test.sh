#!/usr/bin/env bash
# A pooled test slot (scripts/wine-slot.sh) serves entry after entry only while nothing of an
# entry is left in it: entries of one pool run one after another through the emulator wrapper,
# each doing one thing a test might leave behind, and the next entry must find the slot reused
# and clean, or started afresh where the guard cannot put it back; two entries at once must get
# two slots. The pool is this run's own and ends with it.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
: "${BUILD_DIR:=$root/build}"
export BUILD_DIR
pool="slot-test-$$"
token="wine-slot-leak-$$"
quotes="Z:$(printf '%s' "$BUILD_DIR/bin/getquotes_a.exe" | tr / '\\')"
work=$(mktemp -d)
stop_pool() {
  local d pid
  for d in "$BUILD_DIR"/wineslots/"$pool".*; do
    [ -d "$d" ] || continue
    WINEPREFIX=$d /usr/lib/wine/wineserver -k 2>/dev/null
    if [ -f "$d.xvfb" ]; then
      pid=$(cat "$d.xvfb")
      if tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline" | grep -q '^Xvfb '; then kill "$pid" 2>/dev/null; fi
    fi
  done
  rm -rf "$BUILD_DIR"/wineslots/"$pool".*
}
cleanup() {
  stop_pool
  pkill -f "$token" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail=0

# entry NAME COMMAND...: runs the command as an entry of the pool; its output in $work/NAME,
# its status in $work/NAME.rc.
entry() {
  local name=$1
  shift
  VO_REUSE_SLOTS=1 VO_WINE_SLOT="$pool-$name" VO_WINE_POOL=$pool sh "$root/scripts/wine-run.sh" "$@" >"$work/$name" 2>&1 </dev/null
  echo $? >"$work/$name.rc"
}
# expect NAME STATUS SLOT-LINE: the entry ended with STATUS and its wrapper printed the slot line.
expect() {
  local rc
  rc=$(cat "$work/$1.rc")
  if [ "$rc" != "$2" ]; then
    echo "$1: status $rc, expected $2"
    fail=1
  fi
  if ! grep -q "^wine-run: slot $pool\.$3\$" "$work/$1"; then
    echo "$1: expected \"wine-run: slot $pool.$3\", the wrapper said:"
    grep '^wine-run: slot' "$work/$1" | sed 's/^/  /'
    fail=1
  fi
}

# The slot's script stands on display.sh alone, its clock included: sourced without the
# wrapper, its timings must still be taken.
if ! out=$(sh -c '. "$1/scripts/display.sh" && . "$1/scripts/wine-slot.sh" && vo_now t && [ -n "$t" ]' sh "$root" 2>&1) ||
   [ -n "$out" ]; then
  echo "wine-slot.sh with display.sh alone: no clock: $out"
  fail=1
fi

# The first entry starts the slot's Wine; the next one finds it running and clean.
entry first cmd /c exit 0
expect first 0 '0 started (new), left clean'
entry second cmd /c exit 0
expect second 0 '0 reused, left clean'
# A file written to drive C goes, and the slot stays in use.
entry writes cmd /c 'echo left> C:\vo-slot-test.txt'
expect writes 0 '0 reused, left clean'
entry reads cmd /c 'if exist C:\vo-slot-test.txt exit 3'
expect reads 0 '0 reused, left clean'
# A program the entry left running is ended; its slot stays in use.
GETQUOTES_MODE=hang entry leaves cmd /c "start \"\" /b \"$quotes\" $token & exit 0"
expect leaves 0 '0 reused, left clean'
grep -q 'slot guard: ended getquotes_a.exe' "$work/leaves" || { echo "leaves: the guard did not name what it ended"; fail=1; }
if pgrep -f "getquotes_a\.exe $token" >/dev/null; then
  echo "leaves: the program left running still runs:"
  pgrep -af "getquotes_a\.exe $token"
  fail=1
fi
# The keys Wine keeps for the user (a file dialog's recent folders, the certificate stores) are
# put back as the slot began, added or removed; the slot stays in use and the next entry finds
# them as the first did.
mru='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\ComDlg32\LastVisitedPidlMRU'
certs='HKLM\Software\Microsoft\SystemCertificates'
entry recent reg add "$mru" /v a /t REG_BINARY /d 0102 /f
expect recent 0 '0 reused, left clean'
grep -q 'slot guard: put back the keys kept for the user in HKEY_CURRENT_USER' "$work/recent" ||
  { echo "recent: the guard did not say it put the keys back"; fail=1; }
# (reg finds no key and fails, as it should: the failed entry leaves its slot stopped.)
entry afterrecent reg query "$mru"
expect afterrecent 1 '0 reused, left stopped'
entry stores reg delete "$certs" /f
expect stores 0 '0 started (left unclean), left clean'
grep -q 'slot guard: put back the keys kept for the user in HKEY_LOCAL_MACHINE\\Software' "$work/stores" ||
  { echo "stores: the guard did not say it put the keys back"; fail=1; }
entry afterstores reg query "$certs"
expect afterstores 0 '0 reused, left clean'
# A registry change cannot be put back: the slot stops, and the next entry gets a fresh one
# without the change. The keeper compares only the parts of the registry written since they last
# compared equal: a part it put back for the entry before is watched again, and so is a fresh
# slot's from its start.
entry software reg add 'HKLM\Software\VoSlotTest' /v left /d 1 /f
expect software 0 '0 reused, left stopped'
grep -q 'slot guard: changed: HKEY_LOCAL_MACHINE\\Software\\VoSlotTest' "$work/software" ||
  { echo "software: the guard did not name the changed key"; fail=1; }
entry registry reg add 'HKCU\Software\VoSlotTest' /v left /d 1 /f
expect registry 0 '0 started (left unclean), left stopped'
grep -q 'slot guard: changed: HKEY_CURRENT_USER\\Software' "$work/registry" ||
  { echo "registry: the guard did not name the changed key"; fail=1; }
entry afterregistry cmd /c 'reg query HKCU\Software\VoSlotTest || reg query HKLM\Software\VoSlotTest'
expect afterregistry 1 '0 started (left unclean), left stopped'
# (That entry failed, as it should: reg found neither key. A failed entry leaves its slot stopped.)
entry afterfailure cmd /c exit 0
expect afterfailure 0 '0 started (left unclean), left clean'
# Held keys and buttons go, and so does the clipboard's content; the slot stays in use. Wine's
# own console programs cannot hold a key, so the guard's check is seen through its own report:
# nothing to report on a clean slot.
if grep -q 'slot guard:' "$work/afterfailure"; then echo "afterfailure: the guard reported on a clean slot"; fail=1; fi
# Two entries at once take two slots of the pool.
entry busy cmd /c 'ping -n 4 127.0.0.1 >nul' &
busy=$!
sleep 1
entry beside cmd /c exit 0
wait "$busy"
expect busy 0 '0 reused, left clean'
expect beside 0 '1 started (new), left clean'
# An entry ended by a signal (CTest's time-out) leaves its slot to start afresh.
(VO_REUSE_SLOTS=1 VO_WINE_SLOT="$pool-killed" VO_WINE_POOL=$pool exec sh "$root/scripts/wine-run.sh" cmd /c 'ping -n 30 127.0.0.1 >nul' \
  >"$work/killed" 2>&1 </dev/null) &
killed=$!
for _ in $(seq 1 100); do
  [ -f "$BUILD_DIR/wineslots/$pool.0.clean" ] || break
  sleep 0.1
done
sleep 2
kill -TERM "$killed"
wait "$killed"
entry afterkill cmd /c exit 0
expect afterkill 0 '0 started (left unclean), left clean'

for f in "$work"/*; do
  case "$f" in *.rc) continue ;; esac
  echo "--- ${f##*/}"
  grep '^wine-run: slot\|^slot guard\|^wine-slot' "$f"
done
exit "$fail"
