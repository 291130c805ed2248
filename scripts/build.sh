#!/usr/bin/env bash
# Set-up and build: installs what is missing, builds the dependencies once, configures and
# builds the whole tree, and prepares the Wine prefix. Idempotent.
set -euo pipefail
source "$(dirname "$0")/env.sh"
bash "$VO_ROOT/scripts/setup.sh"
bash "$VO_ROOT/scripts/configure.sh"
# Wall and processor seconds (the compilers' and linkers' own, which a busy machine changes
# less than the wall time) of the project build and of the prefix's preparation, each with the
# load average (scripts/suite-figures.sh reads these lines).
# The prefix is prepared beside the project build: it needs Wine and a display, nothing the build
# makes, and it mostly waits (about 19 s alone on a fresh machine). Its output is kept and shown
# if it fails, which fails the build all the same.
prefix_load=$(cut -d' ' -f1-3 /proc/loadavg)
mkdir -p "$BUILD_DIR"
( TIMEFORMAT="%0R s wall, %0U s user + %0S s sys processor"
  { time bash "$VO_ROOT/scripts/prefix.sh" >"$BUILD_DIR/prefix.log" 2>&1; } 2>"$BUILD_DIR/prefix.time" ) &
prefix_pid=$!
trap 'kill "$prefix_pid" 2>/dev/null || true' EXIT
TIMEFORMAT="[build] project build: %0R s wall, %0U s user + %0S s sys processor (load $(cut -d' ' -f1-3 /proc/loadavg) before)"
time cmake --build "$BUILD_DIR" -- -k 0
if ! wait "$prefix_pid"; then
  echo "preparing the Wine prefix failed:" >&2
  cat "$BUILD_DIR/prefix.log" "$BUILD_DIR/prefix.time" >&2
  exit 1
fi
trap - EXIT
echo "[build] Wine prefix: $(cat "$BUILD_DIR/prefix.time") (load $prefix_load before; beside the project build)"
