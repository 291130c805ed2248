# Sourced by scripts/wine-run.sh (plain sh): a Wine of its own for one test entry. Pointer,
# keyboard focus, foreground, clipboard and named pipes live in the wineserver and the X
# server, so test programs that share them meet: one takes the pointer or the foreground from
# another's menu, or answers on another's pipe. So each running entry has a slot to itself: an
# Xvfb, a wineserver and a copy of the build tree's prepared prefix. Built-in libraries in the
# copy (read, never written) are hard links, every other file (registry, profile, temporary
# folders) is a copy.
#
# A slot is one of a pool per kind of entry (the same fixtures, VO_WINE_SLOT), taken by a lock.
# By default every entry gets a new Wine in it and a fresh copy of the prefix, and the server
# ends with the entry.
#
# Starting a slot's Wine (server, services, desktop) costs 5-7 processor seconds, more than
# most entries' own work. With VO_REUSE_SLOTS=1 a slot serves entry after entry instead: the
# next entry of the same kind that finds it free takes it as the last one left it. Between
# two entries tests/harness/SlotGuard.cpp ends whatever the entry left running, checks that none
# of its windows remain and that the registry did not change, lets go of held keys and
# buttons, empties the clipboard and puts the pointer back; the files of the prefix's drive C
# are put back as they were. A slot whose entry failed, or that any of this finds changed, is
# stopped and copied afresh for the next entry, so a failure's state never reaches another
# entry. Not yet the default: no full run with it has been green. Full runs under loads of
# 26-59 failed 11 and 16 entries, of the kinds that fail under such a load without it too
# (window-moving and timing cases, the programs' first windows within their limits); run one
# at a time in one slot, three times each with and without it at a load of about 34, the
# failures were the same (the message box's drag failed only in a fresh slot), except a range
# slider's one-pixel drag that failed once in three reused runs and never in three fresh ones:
# unexplained. To tell the two apart, run the entry with VO_REUSE_SLOTS=1 and =0:
#   ctest -j1 --repeat until-fail:3 -R 'ENTRY|ANOTHER'
# A reused slot saves its Wine's start: vo_harness_tests took 37.6 s in a new slot and 13.1 s
# in a reused one (load 34). Entries that print or speak TLS change the registry (printers,
# certificate stores) and so leave their slot to be made afresh.

# The Windows form of a Unix path (drive Z: is the Unix root).
vo_slot_winpath() {
  printf 'Z:%s' "$1" | sed 's#/#\\#g'
}

# The files of a prefix's drive C, one "path<TAB>type size time" line each, sorted.
vo_slot_files() {
  (cd "$1/drive_c" && find . -printf '%p\t%y %s %T@\n') | LC_ALL=C sort
}

# Puts drive C of the slot's prefix back as it was when the slot started: what the entry added
# goes, what it changed or removed comes back from the build tree's prefix.
vo_slot_files_restore() {
  vo_slot_files "$slot_prefix" >"$slot_base.files-now" || return 1
  cmp -s "$slot_base.files" "$slot_base.files-now" && return 0
  LC_ALL=C comm -3 "$slot_base.files" "$slot_base.files-now" | cut -f1,2 | sed 's/^\t//' |
    cut -f1 | LC_ALL=C sort -u | while IFS= read -r rel; do
      from=$template/drive_c/$rel
      to=$slot_prefix/drive_c/$rel
      if [ -d "$from" ]; then
        [ -d "$to" ] || { rm -rf "$to"; mkdir -p "$to"; }
        touch -r "$from" "$to"
      elif [ -e "$from" ]; then
        rm -rf "$to"
        mkdir -p "$(dirname "$to")"
        cp -p "$from" "$to"
      else
        rm -rf "$to"
      fi
    done
  # Directories whose entries changed above got a new time again.
  LC_ALL=C comm -3 "$slot_base.files" "$slot_base.files-now" | cut -f1,2 | sed 's/^\t//' | cut -f1 |
    while IFS= read -r rel; do
      d=$(dirname "$rel")
      [ -d "$template/drive_c/$d" ] && touch -r "$template/drive_c/$d" "$slot_prefix/drive_c/$d"
    done
  vo_slot_files "$slot_prefix" >"$slot_base.files-now" || return 1
  cmp -s "$slot_base.files" "$slot_base.files-now"
}

# Stops the slot's Wine and display, if they run.
vo_slot_stop() {
  WINEPREFIX=$slot_prefix wineserver -k 2>/dev/null
  if [ -f "$slot_base.xvfb" ]; then
    pid=$(cat "$slot_base.xvfb")
    if tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline" | grep -q '^Xvfb '; then kill "$pid" 2>/dev/null; fi
    rm -f "$slot_base.xvfb"
  fi
  rm -f "$slot_base.clean" "$slot_base.keeper" "$slot_base.display"
}

# Whether the slot's keeper (and with it its wineserver and display) still runs.
vo_slot_alive() {
  [ -f "$slot_base.keeper" ] && [ -f "$slot_base.xvfb" ] || return 1
  keeper=$(cat "$slot_base.keeper")
  tr '\0' ' ' 2>/dev/null <"/proc/$keeper/cmdline" | grep -q 'vo_slot_guard' || return 1
  xvfb=$(cat "$slot_base.xvfb")
  tr '\0' ' ' 2>/dev/null <"/proc/$xvfb/cmdline" | grep -q '^Xvfb '
}

# vo_slot_up KIND: takes a free slot of the kind, starting its Wine when it has none; exports
# DISPLAY and WINEPREFIX. The slot stays taken (a lock on file descriptor 8) until the entry
# ends; no Wine process may inherit that descriptor.
vo_slot_up() {
  template=$BUILD_DIR/wineprefix
  stamp=$template/.vo-prepared-3
  guard=$BUILD_DIR/bin/vo_slot_guard.exe
  if [ ! -f "$stamp" ]; then
    echo "wine-slot: the build tree's prefix is not prepared (run scripts/build.sh)" >&2
    return 1
  fi
  mkdir -p "$BUILD_DIR/wineslots"
  n=0
  while :; do
    exec 8>"$BUILD_DIR/wineslots/$1.$n.lock"
    flock -n 8 && break
    n=$((n + 1))
    [ "$n" -lt 64 ] || { n=0; sleep 1; }
  done
  slot_base=$BUILD_DIR/wineslots/$1.$n
  slot_prefix=$slot_base
  WINEPREFIX=$slot_prefix
  export WINEPREFIX
  # A keeper about to end (its slot unused for most of a minute) is not relied on; while the
  # entry runs the keeper does not end.
  recent=$(find "$slot_base.idle" -newermt '45 seconds ago' 2>/dev/null)
  rm -f "$slot_base.idle"
  if [ "${VO_REUSE_SLOTS:-0}" = 1 ] && [ -n "$recent" ] && [ -f "$slot_base.clean" ] &&
     ! [ "$stamp" -nt "$slot_prefix/.vo-copied" ] && vo_slot_alive; then
    rm -f "$slot_base.clean"
    DISPLAY=$(cat "$slot_base.display")
    export DISPLAY
    return 0
  fi
  vo_slot_stop
  rm -f "$slot_base.registry"
  if [ ! -f "$slot_prefix/.vo-copied" ] || [ "$stamp" -nt "$slot_prefix/.vo-copied" ] || [ -f "$slot_base.dirty" ]; then
    rm -rf "$slot_prefix"
    cp -al "$template" "$slot_prefix" || return 1
    rm -f "$slot_prefix/wineserver"
    find "$slot_prefix" -type f -links +1 \
      ! -iregex '.*\.\(dll\|exe\|drv\|sys\|ocx\|cpl\|acm\|tlb\|ds\|com\|ax\|msstyles\|mui\|nls\|ttf\)$' \
      -exec sh -c 'for f; do cp -p "$f" "$f.vo-copy" && mv -f "$f.vo-copy" "$f"; done' sh {} + || return 1
    touch "$slot_prefix/.vo-copied"
    rm -f "$slot_base.dirty"
  fi
  vo_start_display 8>&- || return 1
  # Known to scripts/test.sh, which stops the slots' displays at the end of a run.
  echo "$VO_XVFB_PID" >"$slot_base.xvfb"
  echo "$DISPLAY" >"$slot_base.display"
  # A server left by an interrupted run of this slot refuses a second one.
  try=0
  until wineserver -p5 2>/dev/null 8>&-; do
    try=$((try + 1))
    if [ "$try" -ge 20 ]; then
      echo "wine-slot: wineserver does not start" >&2
      vo_slot_stop
      return 1
    fi
    wineserver -k 2>/dev/null
    sleep 0.3
  done
  # Wine's services and the keeper start here, detached and without the entry's own settings,
  # rather than from the test, whose output they would hold. The keeper ends a minute after the
  # slot's last entry, and the server with it; its display follows.
  env -u GTEST_FILTER -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX "$WINELOADER" cmd /c exit \
    >/dev/null 2>&1 </dev/null 8>&-
  # A Wine for this entry alone: the server ends with the entry (vo_slot_down), and the test
  # starts the desktop itself.
  [ "${VO_REUSE_SLOTS:-0}" = 1 ] || return 0
  env -u GTEST_FILTER -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX \
    "$WINELOADER" "$guard" hold "$(vo_slot_winpath "$slot_base.idle")" "$(vo_slot_winpath "$slot_base.registry")" \
    >/dev/null 2>&1 </dev/null 8>&- &
  echo $! >"$slot_base.keeper"
  if ! "$WINELOADER" "$guard" baseline "$(vo_slot_winpath "$slot_base.baseline")" >/dev/null 2>"$slot_base.log" \
     </dev/null 8>&-; then
    cat "$slot_base.log" >&2
    vo_slot_stop
    return 1
  fi
  (wineserver -w; kill "$VO_XVFB_PID") >/dev/null 2>&1 </dev/null 8>&- &
  rm -f "$slot_base.registry"
  vo_slot_files "$slot_prefix" >"$slot_base.files"
  return 0
}

# vo_slot_down STATUS: after the entry; STATUS is the test's exit status. The slot is left ready
# for the next entry when the test passed and the guard finds nothing of it left.
vo_slot_down() {
  if [ "${VO_REUSE_SLOTS:-0}" != 1 ]; then
    : >"$slot_base.log"
    vo_slot_stop
    touch "$slot_base.dirty" "$slot_base.idle"
    return 0
  fi
  ok=0
  : >"$slot_base.log"
  if [ "$1" = 0 ]; then
    if "$WINELOADER" "$guard" reset "$(vo_slot_winpath "$slot_base.baseline")" >/dev/null 2>"$slot_base.log" \
       </dev/null 8>&-; then
      if vo_slot_files_restore; then
        ok=1
      else
        echo "wine-slot: the prefix's files could not be put back" >>"$slot_base.log"
      fi
    fi
  fi
  if [ -s "$slot_base.registry" ]; then
    sed 's/^/slot guard: changed: /' "$slot_base.registry" >>"$slot_base.log"
  fi
  if [ "$ok" = 1 ]; then
    touch "$slot_base.clean"
  else
    vo_slot_stop
    touch "$slot_base.dirty"
  fi
  touch "$slot_base.idle"
}
