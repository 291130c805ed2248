# Sourced by scripts/wine-run.sh (plain sh): a Wine of its own for one test entry. Pointer,
# keyboard focus, foreground, clipboard and named pipes live in the wineserver and the X
# server, so test programs that share them meet: one takes the pointer or the foreground from
# another's menu, or answers on another's pipe. Each entry gets an Xvfb, a wineserver and a
# copy of the build tree's prepared prefix of its own. The copy is made once and reused while
# the original is unchanged: built-in libraries (read, never written) are hard links, every
# other file (registry, profile, temporary folders) is a copy.

# vo_slot_up NAME: starts the slot's display and server; exports DISPLAY and WINEPREFIX.
vo_slot_up() {
  template=$BUILD_DIR/wineprefix
  stamp=$template/.vo-prepared-3
  if [ ! -f "$stamp" ]; then
    echo "wine-slot: the build tree's prefix is not prepared (run scripts/build.sh)" >&2
    return 1
  fi
  slot_prefix=$BUILD_DIR/wineslots/$1
  if [ ! -f "$slot_prefix/.vo-copied" ] || [ "$stamp" -nt "$slot_prefix/.vo-copied" ]; then
    rm -rf "$slot_prefix"
    mkdir -p "$BUILD_DIR/wineslots"
    cp -al "$template" "$slot_prefix" || return 1
    rm -f "$slot_prefix/wineserver"
    find "$slot_prefix" -type f -links +1 \
      ! -iregex '.*\.\(dll\|exe\|drv\|sys\|ocx\|cpl\|acm\|tlb\|ds\|com\|ax\|msstyles\|mui\|nls\|ttf\)$' \
      -exec sh -c 'for f; do cp -p "$f" "$f.vo-copy" && mv -f "$f.vo-copy" "$f"; done' sh {} + || return 1
    touch "$slot_prefix/.vo-copied"
  fi
  slot_t_copied=$(date +%s.%N)
  vo_start_display || return 1
  slot_t_display=$(date +%s.%N)
  # Known to scripts/test.sh, which stops a display that an entry killed on its time-out left.
  slot_xvfb=$BUILD_DIR/wineslots/$1.xvfb
  echo "$VO_XVFB_PID" >"$slot_xvfb"
  WINEPREFIX=$slot_prefix
  export WINEPREFIX
  # A server left by an interrupted run of this slot refuses a second one. It lingers for a
  # while after its last process rather than for ever, in case this script is killed.
  try=0
  until wineserver -p60 2>/dev/null; do
    try=$((try + 1))
    if [ "$try" -ge 20 ]; then
      echo "wine-slot: wineserver does not start" >&2
      vo_stop_display
      return 1
    fi
    wineserver -k 2>/dev/null
    sleep 0.3
  done
  slot_t_server=$(date +%s.%N)
  # Wine's services start here, detached, rather than from the test, whose output they would hold.
  "$WINELOADER" cmd /c exit >/dev/null 2>&1 </dev/null
  if [ -n "${CUPS_SERVER:-}" ]; then
    "$WINELOADER" "$BUILD_DIR/bin/vo_slot_guard.exe" printers >/dev/null 2>&1 </dev/null
  fi
  return 0
}

vo_slot_down() {
  wineserver -k 2>/dev/null
  vo_stop_display
  rm -f "$slot_xvfb"
}
