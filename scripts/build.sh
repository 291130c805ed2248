#!/usr/bin/env bash
# Set-up and build: installs what is missing, builds the dependencies once, configures and
# builds the whole tree, and prepares the Wine prefix. Idempotent.
set -euo pipefail
source "$(dirname "$0")/env.sh"
bash "$VO_ROOT/scripts/setup.sh"
bash "$VO_ROOT/scripts/configure.sh"
cmake --build "$BUILD_DIR" -- -k 0
bash "$VO_ROOT/scripts/prefix.sh"
