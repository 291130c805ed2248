#!/usr/bin/env bash
# Set-up and build, then the chart program under Wine: on the user's display when there is
# one, otherwise on a private Xvfb whose number is printed. Returns when the program ends.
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
"$WINELOADER" quillmarket.exe "$@"
wineserver -w
