# Sourced: starts a private Xvfb on a free display number and stops it by its process id.
# Only its socket file is served (no abstract socket), so runs in separate roots on one
# machine can never reach each other's display.

# Starts Xvfb in a session of its own; sets VO_XVFB_PID and DISPLAY once it accepts
# connections. Several runs may start displays at the same moment: a display is ours only
# when its lock file names our server (the loser of a race for one number exits).
# Nothing here draws with OpenGL: without GLX the server does not load Mesa's software
# renderer, half of its own start's processor time (0.8 -> 0.4 CPU-s on a loaded machine).
# -noreset: otherwise the server starts over (and compiles its keymap again) when its last
# client, the slot's Wine, goes away, just before it is stopped itself: 0.6 s of every test
# entry's end.
vo_start_display() {
  local n i pid
  for n in $(seq 90 190); do
    [ -e "/tmp/.X$n-lock" ] && continue
    setsid Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -nolisten local -extension GLX -noreset \
      </dev/null >/dev/null 2>&1 &
    pid=$!
    for i in $(seq 1 200); do
      kill -0 "$pid" 2>/dev/null || break
      if [ -e "/tmp/.X11-unix/X$n" ] && [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$pid" ]; then
        VO_XVFB_PID=$pid
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  echo "no free X display" >&2
  return 1
}
# The run command's display, as a person's desktop: the private Xvfb with a compositing manager
# beside it. Without one, X draws a translucent window (a page's dimmer, the loading pop-up)
# opaque, and xwd's capture of the whole screen shows Wine's pop-ups black (its path for windows
# with colormaps of their own; a plain GetImage of the root shows them drawn). xcompmgr needs no
# OpenGL (the display has none) and no window manager: Wine's windows stay unmanaged, stacked by
# Wine as on the tests' displays. It ends with the X server.
vo_start_desktop() {
  vo_start_display || return 1
  if command -v xcompmgr >/dev/null; then
    setsid xcompmgr -d "$DISPLAY" </dev/null >/dev/null 2>&1 &
  else
    echo "xcompmgr is missing: translucent windows show opaque (scripts/setup.sh installs it)" >&2
  fi
}
vo_stop_display() {
  if [ -n "${VO_XVFB_PID:-}" ]; then
    kill "$VO_XVFB_PID" 2>/dev/null || true
    wait "$VO_XVFB_PID" 2>/dev/null || true
    VO_XVFB_PID=
  fi
}

# vo_now VAR: the machine's uptime in hundredths of a second, read with the shell's own read
# (the test slots' scripts take it several times an entry).
vo_now() {
  read -r vo_t _ </proc/uptime
  eval "$1=\${vo_t%.*}\${vo_t#*.}"
}

# vo_runs PID NAME: whether process PID runs the program NAME (its name as the kernel keeps it,
# at most 15 characters; a Wine program's is its own file name), so that a process number used
# again by another program is not taken for it. Read with the shell's own read: the test slots
# ask this several times an entry.
vo_runs() {
  [ -n "$1" ] && read -r vo_comm 2>/dev/null <"/proc/$1/comm" || return 1
  case $vo_comm in "$2"*) return 0 ;; esac
  return 1
}
