#!/usr/bin/env bash
# Set-up and build, then the collector and the chart program under Wine: on the user's display
# when there is one, otherwise on a private Xvfb whose number is printed. The collector finds
# its quote programs beside itself: here the stand-ins getquotes_a.exe and getquotes_b.exe of
# standins/getquotes (set GETQUOTES_TABLE to a price table to choose their prices). Returns
# when both programs have ended.
set -euo pipefail
source "$(dirname "$0")/env.sh"
bash "$VO_ROOT/scripts/build.sh"
source "$VO_ROOT/scripts/display.sh"
if [ -z "${DISPLAY:-}" ]; then
  vo_start_display
  echo "quillmarket runs on the private display $DISPLAY (for example: xwd -root -display $DISPLAY)"
  trap vo_stop_display EXIT
fi
export PATH="$BUILD_DIR/bin:$PATH"
cd "$BUILD_DIR/bin"
"$WINELOADER" dunmorrow.exe &
"$WINELOADER" quillmarket.exe "$@"
wineserver -w
