# Sourced: stopping a process of our own by its recorded id. The run command, the stand-ins'
# scripts and the test fixtures all stop their servers this one way.

# True while process $1 runs (a zombie waiting for its parent to reap it counts as gone).
vo_alive() {
  local state
  state=$({ sed 's/.*) //' "/proc/$1/stat" | cut -d' ' -f1; } 2>/dev/null) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}

# Stops process $1 and its process group, if it is still the process whose command line
# contains $2 (a recycled pid belongs to someone else). TERM first, KILL after 5 seconds.
vo_stop_pid() {
  local pid=$1 match=$2 i
  [ -n "$pid" ] || return 0
  if ! { tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null | grep -qF -- "$match"; then return 0; fi
  kill -TERM -- "-$pid" 2>/dev/null || kill -TERM "$pid" 2>/dev/null || true
  for i in $(seq 1 100); do
    vo_alive "$pid" || return 0
    sleep 0.05
  done
  echo "pid $pid ($match) ignored TERM; killing it" >&2
  kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null || true
}
