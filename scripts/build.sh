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
TIMEFORMAT="[build] project build: %0R s wall, %0U s user + %0S s sys processor (load $(cut -d' ' -f1-3 /proc/loadavg) before)"
time cmake --build "$BUILD_DIR" -- -k 0
TIMEFORMAT="[build] Wine prefix: %0R s wall, %0U s user + %0S s sys processor (load $(cut -d' ' -f1-3 /proc/loadavg) before)"
time bash "$VO_ROOT/scripts/prefix.sh"
