#!/usr/bin/env bash
# Set-up and build: installs what is missing, builds the dependencies once, configures and
# builds the whole tree, and prepares the Wine prefix. Idempotent.
set -euo pipefail
source "$(dirname "$0")/env.sh"
bash "$VO_ROOT/scripts/setup.sh"
source "$VO_DEPS_CACHE/deps.env"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S "$VO_ROOT" -B "$BUILD_DIR" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$VO_ROOT/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DVO_SQLITE_ROOT="$VO_SQLITE_ROOT" -DVO_OPENSSL_ROOT="$VO_OPENSSL_ROOT" -DVO_GTEST_ROOT="$VO_GTEST_ROOT" \
    -DVO_XLSX_ROOT="$VO_XLSX_ROOT" -DCMAKE_CROSSCOMPILING_EMULATOR="$VO_ROOT/scripts/wine-run.sh" >/dev/null
fi
# A tree configured before a dependency was added learns its place here.
if ! grep -qxF "VO_XLSX_ROOT:PATH=$VO_XLSX_ROOT" "$BUILD_DIR/CMakeCache.txt"; then
  cmake -DVO_XLSX_ROOT="$VO_XLSX_ROOT" "$BUILD_DIR" >/dev/null
fi
# Wall and processor seconds (the compilers' own, which a busy machine changes little).
TIMEFORMAT='[build] project build: %0R s wall, %0U s user + %0S s sys processor'
time cmake --build "$BUILD_DIR" -- -k 0
bash "$VO_ROOT/scripts/prefix.sh"
