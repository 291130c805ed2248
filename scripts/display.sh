# Sourced: starts a private Xvfb on a free display number and stops it by its process id.
# Only its socket file is served (no abstract socket), so runs in separate roots on one
# machine can never reach each other's display.
vo_start_display() {
  local n
  for n in $(seq 90 190); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -nolisten local >/dev/null 2>&1 &
      VO_XVFB_PID=$!
      local i
      for i in $(seq 1 100); do
        [ -e "/tmp/.X11-unix/X$n" ] && break
        sleep 0.05
      done
      if kill -0 "$VO_XVFB_PID" 2>/dev/null; then
        export DISPLAY=":$n"
        return 0
      fi
    fi
  done
  echo "no free X display" >&2
  return 1
}
vo_stop_display() {
  if [ -n "${VO_XVFB_PID:-}" ]; then
    kill "$VO_XVFB_PID" 2>/dev/null || true
    wait "$VO_XVFB_PID" 2>/dev/null || true
    VO_XVFB_PID=
  fi
}
