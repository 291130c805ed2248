# Sourced (plain sh) by scripts/run.sh, by scripts/wine-slot.sh for the test entry that runs as
# the run command does, and by that entry's fixture: what the run command adds to its prepared
# prefix once the prefix's Wine server runs, and the folder its programs run from. One home for both, so that the end-to-end test's prefix cannot drift from
# the run command's. Needs WINELOADER, WINEPREFIX and BUILD_DIR; the printers need CUPS_SERVER
# (Wine learns the server's queues when its server starts: the queue must be there before).

# vo_run_printers QUEUE: "Microsoft Print to PDF" on the queue's driver and the queue the default
# printer (standins/printers/VoPdfPrinter.cpp).
vo_run_printers() {
  "$WINELOADER" "$BUILD_DIR/bin/VoPdfPrinter.exe" "$1" </dev/null
}

# vo_run_trust REGFILE: the stand-in KABU+ service's CA in the machine's "Root" store, from the
# REGEDIT4 file standins/kabuplus/kabuplus.sh writes beside its CA.
vo_run_trust() {
  "$WINELOADER" regedit /S "Z:$(printf '%s' "$1" | sed 's#/#\\#g')" >/dev/null 2>&1 </dev/null
}

# vo_run_programs FROM TO: the programs into a folder of the run's own, with what they start from
# beside themselves (the quote programs, the updater) and their libraries; files already there
# and as new are kept. The configuration files written beside them then stay with that run: a
# test of the build's own programs started meanwhile reads none of them.
vo_run_programs() {
  mkdir -p "$2"
  for f in "$1"/dunmorrow.exe "$1"/quillmarket.exe "$1"/getquotes_*.exe "$1"/Vo*.exe "$1"/*.dll; do
    [ -e "$f" ] && cp -u "$f" "$2/"
  done
  return 0
}
