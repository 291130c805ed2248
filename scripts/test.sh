#!/usr/bin/env bash
# The whole test suite: set-up and build, then every test under Wine through CTest. Extra
# arguments go to ctest: -R picks entries by name (a test program, vo_canvas_tests, or one of
# its shards, vo_canvas_tests.2); GTEST_FILTER in the environment picks cases inside the
# programs (GTEST_FILTER='VoSqlAccess*' bash scripts/test.sh -R vo_data_sql). Exits non-zero
# on any failure.
set -euo pipefail
source "$(dirname "$0")/env.sh"
bash "$VO_ROOT/scripts/build.sh"
source "$VO_ROOT/scripts/display.sh"

# The names of the tests in a CTest log that failed once and then passed: CTest prints a
# result line "Test #N: name ....***Failed" for the first run and "... Passed" for the second.
vo_passed_on_second_run() {
  awk '/Test +#[0-9]+: / {
         name = $0
         sub(/^.*Test +#[0-9]+: /, "", name)
         sub(/ \.+.*$/, "", name)
         if ($0 ~ /\*\*\*/) failed[name] = 1
         else if ($0 ~ / Passed /) { if (name in failed) print name }
       }' "$1" | sort -u
}

# Ends every slot's Wine and display (scripts/wine-slot.sh): the pooled slots' Wines serve
# entry after entry and end with the run; a display that an entry killed on its time-out left
# goes too. Run at the start as well, for what an interrupted run left.
vo_stop_slots() {
  local d f pid
  for d in "$BUILD_DIR"/wineslots/*/; do
    [ -d "$d" ] || continue
    WINEPREFIX=${d%/} wineserver -k 2>/dev/null || true
    rm -f "${d%/}.clean" "${d%/}.keeper" "${d%/}.display"
  done
  for f in "$BUILD_DIR"/wineslots/*.xvfb; do
    [ -f "$f" ] || continue
    read -r pid <"$f" || pid=
    if vo_runs "$pid" Xvfb; then kill "$pid" 2>/dev/null || true; fi
    rm -f "$f"
  done
  # The entries' and slots' processor-time groups (scripts/wine-run.sh), once empty.
  d=$vo_cg_run
  if [ -d "$d" ]; then
    sleep 0.5
    rmdir "$d"/*/ "$d" 2>/dev/null || true
  fi
}
cleanup() {
  wineserver -k 2>/dev/null || true
  vo_stop_display
  vo_stop_slots
}
# The tree's processor-time group (scripts/wine-run.sh), named once for the run.
VO_CG_TREE=$(stat -c %d-%i "$BUILD_DIR")
export VO_CG_TREE
vo_cg_run=/sys/fs/cgroup/cpuacct/vo-tests/$VO_CG_TREE
trap cleanup EXIT
trap 'exit 130' INT TERM
vo_stop_slots
vo_start_display
# Each running test entry has a Wine of its own (scripts/wine-slot.sh); this server and display serve
# what runs the wrapper without a slot (its own test). Wine's own services start once,
# detached, so that no test process inherits CTest's output pipe through them.
# A server left behind by an interrupted run of this tree refuses a second one: stop it, and
# give it a moment to let go of its socket.
for try in $(seq 1 20); do
  wineserver -p 2>/dev/null && break
  [ "$try" = 20 ] && { echo "wineserver does not start" >&2; exit 1; }
  wineserver -k 2>/dev/null || true
  sleep 0.3
done
"$WINELOADER" 'C:\windows\system32\cmd.exe' /c exit >/dev/null 2>&1 </dev/null || true
# The first window of a run starts Wine's desktop process (explorer.exe /desktop), which lives
# until the server ends. Started from a test, it keeps that test's output pipe open and CTest
# waits for it up to the time-out although the test has passed; one window made here, with
# every stream detached, starts it first.
"$WINELOADER" "$BUILD_DIR/bin/vo_harness_tests.exe" --gtest_filter=RecordingWindow.RecordsPostedAndSentMessagesInOrder \
  >/dev/null 2>&1 </dev/null || true
cd "$BUILD_DIR"
# Rarely (a few times in some thousands of test processes, always among the first started)
# a Wine process ends at once without any output; a failed test is run once more, and a
# test that fails twice fails the run.
# A test that passes only on its second run is named at the end, so that a flaky test shows.
log=$(mktemp)
# The run's processor-time group may outlive a run that left a process in it: count from here.
cg_used_before=0
read -r cg_used_before 2>/dev/null <"$vo_cg_run/cpuacct.usage" || true
set +e
# Twice as many slots as cores, and at least eight: entries take one or two slots by how much
# of a core they need (tests/CMakeLists.txt). With four slots on two cores the cores were half
# idle: the waiting programs' time-outs left nothing else to run.
slots=$(( $(nproc) * 2 ))
[ "$slots" -ge 8 ] || slots=8
ctest --output-on-failure -j"$slots" --repeat until-pass:2 "$@" 2>&1 | tee "$log"
rc=${PIPESTATUS[0]}
set -e
# Beside CTest's "Total Test time": how much of the slots the entries kept busy.
# And the entries' slot time over the slots: near the "Total Test time", the slots bound the run.
VO_TEST_SLOTS=$slots bash "$VO_ROOT/scripts/test-times.sh" --entries 2>&1 >/dev/null |
  sed -e 's/^ *\([0-9.]*\) (sum of the entries)/[test] sum of the entries: \1 sec/' \
      -e 's/^ *\([0-9.]*\) (their slot time over the \([0-9]*\) slots)/[test] their slot time over the \2 slots: \1 sec/' || true
# And the processor time the entries used, everything they started included (Xvfb, Wine, the
# programs; scripts/wine-run.sh counts it in the run's group, whose total its entries' own
# resets leave alone): at that processor time, however well the slots are packed, the run
# cannot be shorter than it spread over every core. Read before the group goes with the slots.
if read -r used 2>/dev/null <"$vo_cg_run/cpuacct.usage"; then
  used=$(( (used - cg_used_before) / 1000000000 )) cores=$(nproc)
  echo "[test] processor time of the entries: $used CPU-s, at least $((used / cores)) sec on the $cores cores"
fi
flaky=$(vo_passed_on_second_run "$log")
rm -f "$log"
if [ -n "$flaky" ]; then
  echo
  echo "Passed only on the second run:"
  echo "$flaky" | sed 's/^/  /'
fi
exit "$rc"
