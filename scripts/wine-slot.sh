# Sourced by scripts/wine-run.sh (plain sh), after scripts/display.sh, whose display, process
# and clock functions it uses: a Wine of its own for one test entry. Pointer,
# keyboard focus, foreground, clipboard and named pipes live in the wineserver and the X
# server, so test programs that share them meet: one takes the pointer or the foreground from
# another's menu, or answers on another's pipe. So each running entry has a slot to itself: an
# Xvfb, a wineserver and a copy of the build tree's prepared prefix. Built-in libraries in the
# copy (read, never written) are hard links, every other file (registry, profile, temporary
# folders) is a copy.
#
# Starting a slot's Wine (Xvfb, server, Wine's services, the desktop) costs about 3 processor
# seconds alone and 5 inside a full run, more than most entries' own cases. So a slot can serve
# entry after entry: it is one of a pool per kind of entry (VO_WINE_POOL: the same fixtures and
# the same environment apart from the shard variables, tests/CMakeLists.txt), taken with a lock,
# and its Xvfb, wineserver, services and desktop stay up between entries. A keeper
# (tests/harness/SlotGuard.cpp, "hold") lives in the slot and keeps its desktop; once the slot
# has started (and, in a slot that prints, learned its printers) it records the slot's processes,
# windows, pointer and registry (wineserver's own saves of it). After an entry the keeper resets
# the slot when asked: it ends whatever the entry left running, checks that none of its windows
# remain and nothing of it holds the foreground, puts back the few keys Wine's own components
# keep for the user (a file dialog's recent folders, the shell's view settings, WinINet's, the
# certificate stores, the printers' settings) and checks that the rest of the registry is as the
# slot began, lets go of held keys and buttons, empties the clipboard, frees and puts back the
# pointer; the files of the prefix's drive C are put back as they were (scripts/slot-files.pl).
# A slot whose entry failed or was killed, or in which any of this finds a leftover, is stopped,
# and the next entry that takes it starts it afresh from a fresh copy of the prefix: a failure's
# state never reaches another entry.
#
# Reuse is the default; with VO_REUSE_SLOTS=0 every entry has a Wine of its own, in a slot
# named after the entry whose prefix copy is kept from run to run. Side by side on the quiet
# machine (8 cores, the whole suite), reuse took 289-303 s and 1,776-1,860 busy processor
# seconds against 314-336 s and 1,870-2,020 without. To tell a fault of reuse from load, run the
# entry and the entries of its pool one at a time (-j1), a few times with reuse and as many
# with VO_REUSE_SLOTS=0. Measured alone at load 15-18 (vo_base_tests): a fresh
# entry's Wine 2.9-3.2 processor seconds to start and 0.35-0.45 to end; a pooled slot's start
# 4-5 (the keeper and its records about 1.1 of it), a reused entry's start 0.4-0.8 and its reset
# and drive C 0.6-1.2, and its program about 1 processor second cheaper (Wine's services run).
# At load 28-40 (wine-run.sh's "cpu split" lines): a pooled slot's start 6.0-7.7, a reused
# entry's start 0.3-0.5, the keeper's reset 0.07-0.12 (0.44-0.60 while it saved and read every
# part of the registry after each entry), drive C's put-back 0.3-0.45 (most entries change the
# temporary folder), and an idle slot's processes 0.016-0.023 a second (wineserver most of it,
# the keeper's looks about 0.006, before it waited on a change notice for its folder).

# The Windows form of a Unix path (drive Z: is the Unix root).
vo_slot_winpath() {
  printf 'Z:%s' "$1" | sed 's#/#\\#g'
}

# vo_slot_copy_prefix: makes $slot_prefix a fresh copy of the build tree's prepared prefix.
vo_slot_copy_prefix() {
  rm -rf "$slot_prefix"
  mkdir -p "$BUILD_DIR/wineslots"
  cp -al "$template" "$slot_prefix" || return 1
  rm -f "$slot_prefix/wineserver"
  # One copy for all the files that are not images (a copy and a rename per file were two
  # process starts each, most of a slot's fresh copy).
  (cd "$template" && find . -type f ! -name wineserver \
    ! -iregex '.*\.\(dll\|exe\|drv\|sys\|ocx\|cpl\|acm\|tlb\|ds\|com\|ax\|msstyles\|mui\|nls\|ttf\)$' -print0 |
    xargs -0 -r cp -p --parents --remove-destination -t "$slot_prefix") || return 1
  touch "$slot_prefix/.vo-copied"
}

# Starts the slot's server, retrying while one left by an interrupted run lets go of its socket.
vo_slot_server() {
  try=0
  until wineserver "$1" 2>/dev/null 8>&-; do
    try=$((try + 1))
    if [ "$try" -ge 20 ]; then
      echo "wine-slot: wineserver does not start" >&2
      return 1
    fi
    wineserver -k 2>/dev/null 8>&-
    sleep 0.3
  done
}

# vo_slot_up NAME [POOL]: gives the entry a slot, with its display and server running; exports
# DISPLAY and WINEPREFIX. Sets slot_started (empty when the slot's Wine was reused, else why it
# started) and the times of the start's parts.
vo_slot_up() {
  template=$BUILD_DIR/wineprefix
  stamp=$template/.vo-prepared-5
  guard=$BUILD_DIR/bin/vo_slot_guard.exe
  if [ ! -f "$stamp" ]; then
    echo "wine-slot: the build tree's prefix is not prepared (run scripts/build.sh)" >&2
    return 1
  fi
  if [ -n "${VO_RUN_COMMAND_STATE:-}" ]; then
    vo_slot_as_run_command "$1"
    return
  fi
  if [ -n "${2:-}" ] && [ "${VO_REUSE_SLOTS:-1}" = 1 ]; then
    vo_pool_up "$2"
    return
  fi
  slot_started="a Wine for this entry alone"
  vo_slot_alone "$1" vo_start_display || return 1
  if [ -n "${CUPS_SERVER:-}" ]; then
    "$WINELOADER" "$guard" printers >/dev/null 2>&1 </dev/null
  fi
  return 0
}

# vo_slot_alone NAME START_DISPLAY [fresh]: a Wine of the entry's own, not pooled: its copy of the
# prepared prefix (copied again when the build's is newer, or always with "fresh"), the display
# START_DISPLAY starts, the prefix's server and Wine's services up.
vo_slot_alone() {
  slot_pool=
  slot_prefix=$BUILD_DIR/wineslots/$1
  if [ "${3:-}" = fresh ] || [ ! -f "$slot_prefix/.vo-copied" ] || [ "$stamp" -nt "$slot_prefix/.vo-copied" ]; then
    vo_slot_copy_prefix || return 1
  fi
  vo_now slot_t_copied
  "$2" || return 1
  vo_now slot_t_display
  # Known to scripts/test.sh, which stops a display that an entry killed on its time-out left.
  slot_xvfb=$BUILD_DIR/wineslots/$1.xvfb
  echo "$VO_XVFB_PID" >"$slot_xvfb"
  WINEPREFIX=$slot_prefix
  export WINEPREFIX
  # A server left by an interrupted run lingers a while after its last process rather than for
  # ever, in case this script is killed.
  vo_slot_server -p60 || { vo_stop_display; return 1; }
  vo_now slot_t_server
  # Wine's services start here, detached, rather than from the test (or a later step such as the
  # printers'), whose output they would hold. The command interpreter by its path: by its bare
  # name, Wine first starts start.exe to look for it, a process start of its own (0.2-0.4 CPU-s).
  "$WINELOADER" 'C:\windows\system32\cmd.exe' /c exit >/dev/null 2>&1 </dev/null
}

# vo_slot_as_run_command NAME: the slot of the entry that runs as scripts/run.sh runs the programs
# (VO_RUN_COMMAND_STATE names the state file of the fixture that started the run command's peers
# as run.sh starts them): the run command's display (a compositing manager beside the Xvfb), a
# fresh copy of the prepared prefix given the run command's printers on the fixture's cupsd and
# its KABU+ CA (scripts/run-prefix.sh). A Wine of the entry's own, stopped after it: a pooled
# slot's keeper and records would be more than the run command has.
vo_slot_as_run_command() {
  slot_started="the run command's environment"
  # The printers' step reads the server's queues when the Wine server starts.
  CUPS_SERVER=$(sed -n 's/^printer_socket=//p' "$VO_RUN_COMMAND_STATE")
  export CUPS_SERVER
  vo_slot_alone "$1" vo_start_desktop fresh || return 1
  . "$here/scripts/run-prefix.sh"
  if ! vo_run_printers "$(sed -n 's/^printer_queue=//p' "$VO_RUN_COMMAND_STATE")" >"$slot_prefix.log" 2>&1 ||
     ! vo_run_trust "$(sed -n 's/^kabuplus_ca_reg=//p' "$VO_RUN_COMMAND_STATE")"; then
    echo "wine-slot: the run command's printers or CA could not be set up" >&2
    cat "$slot_prefix.log" >&2
    wineserver -k 2>/dev/null
    vo_stop_display
    return 1
  fi
  return 0
}

# Drive C of the slot's prefix is recorded when the slot starts and put back after each entry
# (scripts/slot-files.pl): what the entry added goes, what it changed or removed comes back from
# the build tree's prefix. Putting back fails when the files still differ from the slot's start
# (a file the slot's start made that the entry changed).
vo_slot_files_record() {
  perl "$here/scripts/slot-files.pl" list "$slot_prefix" "$slot_base.files"
}
vo_slot_files_restore() {
  perl "$here/scripts/slot-files.pl" restore "$template" "$slot_prefix" "$slot_base.files"
}

# Stops the pooled slot's Wine and display, if they run.
vo_slot_stop() {
  WINEPREFIX=$slot_prefix wineserver -k 2>/dev/null 8>&-
  if [ -f "$slot_base.xvfb" ]; then
    read -r pid <"$slot_base.xvfb"
    if vo_runs "$pid" Xvfb; then kill "$pid" 2>/dev/null; fi
    rm -f "$slot_base.xvfb"
  fi
  rm -f "$slot_base.clean" "$slot_base.keeper" "$slot_base.display" "$slot_base.cpu-left"
}

# Whether the slot's keeper (and with it its wineserver) and its display still run.
vo_slot_alive() {
  [ -f "$slot_base.keeper" ] && [ -f "$slot_base.xvfb" ] || return 1
  read -r keeper <"$slot_base.keeper" || return 1
  vo_runs "$keeper" vo_slot_guard || return 1
  read -r xvfb <"$slot_base.xvfb" || return 1
  vo_runs "$xvfb" Xvfb
}

# A cpuacct group per slot: the slot's own processes (Xvfb, wineserver, Wine's services, the
# desktop, the keeper) live longer than the entry that started them, and what they do for an
# entry is counted to that entry (scripts/wine-run.sh adds the group's growth to the entry's).
vo_slot_cgroup() {
  slot_cg=
  [ -n "${vo_cg:-}" ] || return 0
  slot_cg=${vo_cg%/*}/slot-${slot_base##*/}
  [ -d "$slot_cg" ] || mkdir -p "$slot_cg" 2>/dev/null || slot_cg=
}

# vo_pool_up POOL: takes a free slot of the pool (a lock on file descriptor 8, held until the
# entry ends; no process the entry starts may inherit it) and starts its Wine unless it is
# running and was left clean.
vo_pool_up() {
  slot_pool=$1
  [ -d "$BUILD_DIR/wineslots" ] || mkdir -p "$BUILD_DIR/wineslots"
  n=0
  while :; do
    exec 8>"$BUILD_DIR/wineslots/$1.$n.lock"
    flock -n 8 && break
    n=$((n + 1))
    [ "$n" -lt 64 ] || { n=0; sleep 1; }
  done
  slot_base=$BUILD_DIR/wineslots/$1.$n
  slot_prefix=$slot_base
  # The keeper's files live in a folder of their own: the keeper looks for its request whenever
  # its folder changes, and Wine answers a look for a file that is not there by reading the
  # whole folder (names are matched without case), which beside every slot's files was some
  # hundreds of entries, a look.
  slot_keep=$BUILD_DIR/wineslot-keep/$1.$n
  [ -d "$slot_keep" ] || mkdir -p "$slot_keep"
  WINEPREFIX=$slot_prefix
  export WINEPREFIX
  vo_slot_cgroup
  # A keeper about to end (its slot unused for some minutes) is not relied on; while an entry
  # holds the slot the keeper does not end (it reads a missing idle file as just written). The
  # file holds the uptime at which the slot's last entry left it.
  recent=
  if read -r recent 2>/dev/null <"$slot_keep/idle"; then
    vo_now now
    case $recent in *[!0-9]*|'') recent= ;; esac
    if [ -n "$recent" ] && [ "$now" -ge "$recent" ] && [ $((now - recent)) -lt 15000 ]; then :; else recent=; fi
  fi
  rm -f "$slot_keep/idle"
  slot_started=
  if [ -f "$slot_base.dirty" ]; then slot_started="left unclean"
  elif [ ! -f "$slot_base.keeper" ]; then slot_started="new"
  elif [ ! -f "$slot_base.clean" ]; then slot_started="left unclean"
  elif [ -z "$recent" ]; then slot_started="idle too long"
  elif [ "$stamp" -nt "$slot_prefix/.vo-copied" ]; then slot_started="prefix prepared anew"
  elif ! vo_slot_alive; then slot_started="its Wine had ended"
  fi
  if [ -z "$slot_started" ]; then
    rm -f "$slot_base.clean"
    read -r DISPLAY <"$slot_base.display"
    export DISPLAY
    slot_cg_before=0
    [ -z "$slot_cg" ] || read -r slot_cg_before <"$slot_cg/cpuacct.usage" 2>/dev/null
    # What the slot's processes did while it waited unused (the keeper's looks, the desktop's
    # and the server's timers): counted to no entry, but the machine's all the same.
    slot_idle_cpu=
    if [ -n "$slot_cg" ] && read -r left <"$slot_base.cpu-left" 2>/dev/null; then
      slot_idle_cpu=$((slot_cg_before - left))
    fi
    vo_now slot_t_copied
    slot_t_display=$slot_t_copied
    slot_t_server=$slot_t_copied
    return 0
  fi
  vo_slot_stop
  if [ ! -f "$slot_prefix/.vo-copied" ] || [ "$stamp" -nt "$slot_prefix/.vo-copied" ] || [ -f "$slot_base.dirty" ]; then
    vo_slot_copy_prefix || return 1
    rm -f "$slot_base.dirty"
  fi
  vo_now slot_t_copied
  # What starts now lives with the slot and is counted in the slot's group.
  slot_cg_before=0
  if [ -n "$slot_cg" ]; then
    echo 0 >"$slot_cg/cpuacct.usage" 2>/dev/null
    echo $$ >"$slot_cg/tasks" 2>/dev/null
  fi
  vo_pool_start
  started=$?
  [ -z "$slot_cg" ] || echo $$ >"$vo_cg/tasks" 2>/dev/null
  if [ "$started" != 0 ]; then
    vo_slot_stop
    touch "$slot_base.dirty"
    return 1
  fi
  vo_slot_files_record || { vo_slot_stop; touch "$slot_base.dirty"; return 1; }
  return 0
}

vo_pool_start() {
  vo_start_display 8>&- || return 1
  vo_now slot_t_display
  # Known to scripts/test.sh, which stops the slots at the end of a run.
  echo "$VO_XVFB_PID" >"$slot_base.xvfb"
  echo "$DISPLAY" >"$slot_base.display"
  vo_slot_server -p5 || return 1
  vo_now slot_t_server
  # Wine's services and the keeper start here, detached and without the entry's shard, rather
  # than from the test, whose output they would hold. The keeper ends some minutes after the
  # slot's last entry, and the server with it; its display follows.
  env -u GTEST_FILTER -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX "$WINELOADER" 'C:\windows\system32\cmd.exe' /c exit \
    >/dev/null 2>&1 </dev/null 8>&-
  rm -f "$slot_keep/baseline" "$slot_keep/baseline.request" "$slot_keep/baseline.result"
  env -u GTEST_FILTER -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX \
    "$WINELOADER" "$guard" hold "$(vo_slot_winpath "$slot_keep/idle")" "$(vo_slot_winpath "$slot_keep/baseline")" \
    >/dev/null 2>"$slot_base.keeper-log" </dev/null 8>&- &
  keeper=$!
  echo "$keeper" >"$slot_base.keeper"
  # The keeper writes the slot's baseline once the slot's Wine has started (and learned its
  # printers): the slot serves its first entry from then on.
  waited=0
  until [ -f "$slot_keep/baseline" ]; do
    if ! kill -0 "$keeper" 2>/dev/null || [ "$waited" -ge 300 ]; then
      echo "wine-slot: the slot's keeper did not start" >&2
      cat "$slot_base.keeper-log" >&2
      return 1
    fi
    # Each look is a process start (sleep): a few tenths of a second apart.
    sleep 0.2
    waited=$((waited + 1))
  done
  (wineserver -w; kill "$VO_XVFB_PID") >/dev/null 2>&1 </dev/null 8>&- &
  return 0
}

# The keeper resets the slot when asked (a file beside the baseline) and answers with its
# status in another; the guard's report goes to the slot's log. Polled rather than waited on:
# the shell has no wait on a file, and a reset takes some tenths of a second.
vo_slot_keeper_reset() {
  rm -f "$slot_keep/baseline.result"
  read -r keeper <"$slot_base.keeper" || return 1
  : >"$slot_keep/baseline.request"
  sleep 0.2
  waited=0
  until [ -f "$slot_keep/baseline.result" ]; do
    if ! kill -0 "$keeper" 2>/dev/null || [ "$waited" -ge 600 ]; then
      echo "wine-slot: the slot's keeper did not reset it" >>"$slot_base.log"
      return 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  [ -s "$slot_keep/baseline.reset-log" ] && cat "$slot_keep/baseline.reset-log" >>"$slot_base.log"
  read -r result <"$slot_keep/baseline.result"
  [ "$result" = 0 ]
}

# vo_slot_down STATUS: after the entry; STATUS is the test's exit status. A pooled slot is left
# ready for the next entry when the test passed and the guard finds nothing of it left; what the
# guard ended or found is printed. Sets slot_left to what the slot's next entry finds.
vo_slot_down() {
  if [ -z "${slot_pool:-}" ]; then
    wineserver -k 2>/dev/null
    vo_stop_display
    rm -f "$slot_xvfb"
    slot_left=stopped
    return 0
  fi
  ok=0
  : >"$slot_base.log"
  if [ "$1" = 0 ]; then
    if vo_slot_keeper_reset; then
      vo_cpu slot_c_reset
      vo_slot_files_restore 2>>"$slot_base.log" 8>&- && ok=1
      vo_cpu slot_c_files
    else
      vo_cpu slot_c_reset
      slot_c_files=$slot_c_reset
    fi
  else
    echo "wine-slot: the entry failed: its slot starts afresh" >>"$slot_base.log"
  fi
  if [ "$ok" = 1 ]; then
    : >"$slot_base.clean"
    slot_left=clean
  else
    vo_slot_stop
    touch "$slot_base.dirty"
    slot_left=stopped
  fi
  vo_now now
  echo "$now" >"$slot_keep/idle"
  if [ "$ok" = 1 ] && [ -n "$slot_cg" ] && read -r left <"$slot_cg/cpuacct.usage" 2>/dev/null; then
    echo "$left" >"$slot_base.cpu-left"
  else
    rm -f "$slot_base.cpu-left"
  fi
  [ ! -s "$slot_base.log" ] || grep -v '^$' "$slot_base.log" >&2
  # The slot is free for the next entry.
  exec 8>&-
}

# An entry ended by a signal (CTest's time-out) leaves its slot to be started afresh.
vo_slot_abandon() {
  [ -n "${slot_prefix:-}" ] || return 0
  if [ -n "${slot_pool:-}" ]; then
    vo_slot_stop
    touch "$slot_base.dirty" "$slot_keep/idle"
  else
    WINEPREFIX=$slot_prefix wineserver -k 2>/dev/null
    vo_stop_display
    rm -f "${slot_xvfb:-}"
  fi
}
