#!/usr/bin/env bash
# The emulator wrapper ends with the test program even when a program the test started lives
# on: Wine hands that program the test's Unix standard error, and CTest would wait for its
# output pipe until the time-out. A console started through the wrapper leaves a quote
# stand-in hanging behind it; whoever reads the wrapper's output through a pipe (as CTest
# does) must see it end within seconds, with what the console printed, and the stand-in must
# really be running then.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
: "${BUILD_DIR:=$root/build}"
token="wine-run-leak-$$"
exe="Z:$(printf '%s' "$BUILD_DIR/bin/getquotes_a.exe" | tr / '\\')"
work=$(mktemp -d)
cleanup() {
  pkill -f "$token" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

(GETQUOTES_MODE=hang sh "$root/scripts/wine-run.sh" cmd /c "start \"\" /b \"$exe\" $token & echo console-done" 2>&1
 echo "wrapper-rc=$?") | cat >"$work/out" &
reader=$!
ended=0
for _ in $(seq 1 200); do
  if ! kill -0 "$reader" 2>/dev/null; then
    ended=1
    break
  fi
  sleep 0.1
done
fail=0
if [ "$ended" != 1 ]; then
  echo "the wrapper's output stayed open 20 s after the console ended"
  fail=1
fi
grep -q "console-done" "$work/out" || { echo "the console's output is missing"; fail=1; }
grep -q "wrapper-rc=0" "$work/out" || { echo "the wrapper did not end with the console's status 0"; fail=1; }
# The case only shows anything while the stand-in is still running.
pgrep -f "$token" >/dev/null || { echo "the stand-in was not left running"; fail=1; }
echo "--- output"
cat "$work/out"
exit "$fail"
