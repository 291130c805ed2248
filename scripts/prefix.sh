#!/usr/bin/env bash
# Prepares the Wine prefix of a build tree once: Japanese locale comes from LC_ALL; the two
# faces the suite names are mapped to the installed Japanese font so that the choice does
# not depend on Wine's font mapper.
set -euo pipefail
source "$(dirname "$0")/env.sh"
# Wine's recycle bin is the user's XDG trash, and Wine makes its Trash folder only where the
# data folder above it exists: on a new machine's account without ~/.local/share, a file sent
# to the recycle bin was deleted for good. Made before the stamp's look: the account can lose it.
mkdir -p "${XDG_DATA_HOME:-$HOME/.local/share}"
stamp=$WINEPREFIX/.vo-prepared-5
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
# The automation stand-ins (standins/excel, standins/browser) under the real programs' names;
# the browser's replaces Wine's own. Local servers are found through LocalServer32. One import
# of a .reg file: each "reg add" is a Wine start of its own, seconds apiece on a busy machine.
bin="Z:$(printf '%s' "$BUILD_DIR/bin" | sed 's#/#\\\\#g')"
regfile=$WINEPREFIX/drive_c/vo-prefix.reg
{
  echo 'REGEDIT4'
  while read -r progid clsid exe; do
    printf '\n[HKEY_LOCAL_MACHINE\\Software\\Classes\\%s\\CLSID]\n@="%s"\n' "$progid" "$clsid"
    printf '\n[HKEY_LOCAL_MACHINE\\Software\\Classes\\CLSID\\%s]\n@="%s"\n' "$clsid" "$progid"
    printf '\n[HKEY_LOCAL_MACHINE\\Software\\Classes\\CLSID\\%s\\ProgID]\n@="%s"\n' "$clsid" "$progid"
    printf '\n[HKEY_LOCAL_MACHINE\\Software\\Classes\\CLSID\\%s\\LocalServer32]\n@="%s\\\\%s"\n' "$clsid" "$bin" "$exe"
  done <<'SERVERS'
Excel.Application {7B0E4D1A-3C52-4F6B-9A1D-5E2F6C7A8B90} VoExcelStandin.exe
InternetExplorer.Application {7B0E4D1A-3C52-4F6B-9A1D-5E2F6C7A8B91} VoBrowserStandin.exe
SERVERS
  # Every test entry starts this prefix's Wine afresh, and with it every service set to start
  # with the system. The event log serves nothing the programs use: it starts when asked. The
  # Plug and Play service starts with the system, as Wine sets it up: the chart program's
  # start waits for it (its window did not come within 30 s while the service started only
  # when asked). The root devices of Wine's HID and USB buses (joysticks, USB devices) are
  # removed: a process of their own loaded their drivers at every start.
  printf '\n[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Services\\Eventlog]\n"Start"=dword:00000003\n'
  printf '\n[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Services\\PlugPlay]\n"Start"=dword:00000002\n'
  printf '\n[-HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Enum\\ROOT\\WINE]\n'
} >"$regfile"
"$WINELOADER" regedit /S 'C:\vo-prefix.reg' >/dev/null 2>&1 </dev/null
rm -f "$regfile"
wineserver -w
# Wine links the user's Documents to the Unix home folder, which every prefix and run would
# share; a new workbook is saved there, so each prefix keeps a folder of its own.
for docs in "$WINEPREFIX"/drive_c/users/*/Documents; do
  if [ -L "$docs" ]; then rm -f "$docs" && mkdir -p "$docs"; fi
done
vo_stop_display
touch "$stamp"
