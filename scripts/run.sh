#!/usr/bin/env bash
# Set-up and build, then the suite at work on a made-up market: the stand-in data server
# (standins/dataserver: vsftpd with explicit TLS on 127.0.0.1), the stand-in KABU+ price
# service (standins/kabuplus: HTTPS on 127.0.0.1, its CA trusted in the run command's Wine
# prefix, account "vodemo" / "Vo-Demo-KabuPlus-2024"), a printer (a cupsd of its own whose
# queue VoPDF writes PDF files with cups-pdf, the default printer of the prefix, and "Microsoft
# Print to PDF" on its driver), the configuration files that point both programs at them, and
# the collector and the chart program under Wine, on the user's display when there is one,
# otherwise on a private Xvfb whose number is printed. The collector
# finds its quote programs beside itself: here the stand-ins getquotes_a.exe and getquotes_b.exe,
# which quote the same market. Returns when both programs have ended; the server stops then, and
# the configuration files written here go with it.
#
# "dunmorrow.cfg" or "quillmarket.cfg" beside the programs that this script did not write (a
# real account) is kept as it is and used.
#
# Run again while a first run is still going, it starts one more chart program on the same
# display and server (to see the collector's new prices, which the chart program takes at its
# start) and returns when that one ends.
set -euo pipefail
source "$(dirname "$0")/env.sh"
bash "$VO_ROOT/scripts/build.sh"
# The programs run in a prefix of their own, prepared as the build tree's is: the test slots
# copy the build tree's prefix, and a test of the chart program took in the prices this run's
# collector had kept there.
export VO_PREFIX=$BUILD_DIR/runprefix WINEPREFIX=$BUILD_DIR/runprefix
bash "$VO_ROOT/scripts/prefix.sh"
source "$VO_ROOT/scripts/display.sh"
source "$VO_ROOT/standins/dataserver/dataserver.sh"
source "$VO_ROOT/standins/kabuplus/kabuplus.sh"
source "$VO_ROOT/scripts/cups.sh"
# The prefix's printers and trusted CA, as the end-to-end test's slot has them.
source "$VO_ROOT/scripts/run-prefix.sh"
# The programs run from a folder of their own, where the configuration files below are written:
# the test command run meanwhile starts the build's programs in build/bin, which must not read
# them (its collector tests fetched this run's market).
programs=$BUILD_DIR/run
vo_run_programs "$BUILD_DIR/bin" "$programs"
export PATH="$programs:$PATH"
work=$BUILD_DIR/dataserver
kabuplus=$BUILD_DIR/kabuplus
printers=$BUILD_DIR/printers
session=$work/session
mkdir -p "$work"

# A first run that still goes: its process id and display.
first=$(vo_dataserver_kv "$session" pid)
if [ -n "$first" ] && [ "$first" != $$ ] && { tr '\0' ' ' <"/proc/$first/cmdline"; } 2>/dev/null | grep -q 'run\.sh'; then
  export DISPLAY CUPS_SERVER
  DISPLAY=$(vo_dataserver_kv "$session" display)
  CUPS_SERVER=$printers/cups.sock
  vo_dataserver_quote_env "$work"
  echo "one more chart program on display $DISPLAY, beside the run command $first"
  cd "$programs"
  "$WINELOADER" quillmarket.exe "$@"
  exit 0
fi

finish() {
  vo_cups_stop "$printers" "${cupsd:-}"
  vo_dataserver_stop "$work"
  vo_kabuplus_stop "$kabuplus"
  vo_dataserver_remove_configs "$programs"
  rm -f "$session"
  vo_stop_display
}
trap finish EXIT
if [ -z "${DISPLAY:-}" ]; then
  vo_start_desktop
  echo "quillmarket runs on the private display $DISPLAY (its screen: DISPLAY=$DISPLAY python3 $VO_ROOT/tests/support/xgrab.py root shot.xwd)"
fi
# Wine learns the printers when its server starts: the queue is there before the first Wine
# command of the run. The PDF files of earlier runs stay in the folder.
rm -f "$printers/cups.sock"
cupsd=$(vo_cups_start "$printers")
export CUPS_SERVER=$printers/cups.sock
if vo_run_printers "$VO_CUPS_QUEUE"; then
  echo "printer $VO_CUPS_QUEUE (the default) and \"Microsoft Print to PDF\": PDF files in $printers/out"
else
  echo "the printers could not be set up: the programs print to no queue" >&2
fi
echo "starting the stand-in data server with its made-up market..."
vo_dataserver_up "$work" "$programs"
vo_dataserver_quote_env "$work"
printf 'pid=%s\ndisplay=%s\n' $$ "$DISPLAY" >"$session"
echo "data server on 127.0.0.1:$(vo_dataserver_kv "$work/server.state" port), market in $work/market"
vo_kabuplus_serve "$kabuplus" "$programs/quillmarket.cfg" "$VO_DATASERVER_MARK" "$work/market"
vo_run_trust "$kabuplus/pki/ca.reg"
echo "KABU+ service on https://$(vo_kabuplus_kv "$kabuplus/server.state" host)" \
  "(account $VO_KABUPLUS_DEMO_USER / $VO_KABUPLUS_DEMO_PASSWORD on the settings page KABU+設定情報)"
cd "$programs"
"$WINELOADER" dunmorrow.exe &
"$WINELOADER" quillmarket.exe "$@"
wineserver -w
