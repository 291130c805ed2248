#!/usr/bin/env bash
# Prepares the Wine prefix of a build tree once: Japanese locale comes from LC_ALL; the two
# faces the suite names are mapped to the installed Japanese font so that the choice does
# not depend on Wine's font mapper.
set -euo pipefail
source "$(dirname "$0")/env.sh"
stamp=$WINEPREFIX/.vo-prepared-2
[ -f "$stamp" ] && exit 0
source "$VO_ROOT/scripts/display.sh"
vo_start_display
mkdir -p "$WINEPREFIX"
"$WINELOADER" wineboot -i >/dev/null 2>&1 </dev/null || true
wineserver -w
key='HKCU\Software\Wine\Fonts\Replacements'
for face in "メイリオ" "ＭＳ Ｐゴシック" "ＭＳ ゴシック" "MS UI Gothic"; do
  "$WINELOADER" reg add "$key" /v "$face" /t REG_SZ /d "IPAゴシック" /f >/dev/null 2>&1 </dev/null
  "$WINELOADER" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
    /v "$face" /t REG_SZ /d "IPAゴシック" /f >/dev/null 2>&1 </dev/null
done
# No window manager runs on the test display: a managed window's unmapping then waits 2 s for
# the manager that never answers (every destroyed or hidden top-level window, message boxes
# too). Unmanaged, Wine handles its windows itself; measured 2050 ms -> 20-80 ms per test.
"$WINELOADER" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 </dev/null
wineserver -w
vo_stop_display
touch "$stamp"
