#!/usr/bin/env bash
# Prepares the Wine prefix of a build tree once: Japanese locale comes from LC_ALL; the two
# faces the suite names are mapped to the installed Japanese font so that the choice does
# not depend on Wine's font mapper.
set -euo pipefail
source "$(dirname "$0")/env.sh"
stamp=$WINEPREFIX/.vo-prepared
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
wineserver -w
vo_stop_display
touch "$stamp"
