#!/usr/bin/env bash
# Configures the build tree BUILD_DIR (scripts/env.sh) the one way the scripts build it, once;
# extra arguments go to CMake (scripts/build-figures.sh adds its timing launcher).
# Run after scripts/setup.sh, which writes where the dependencies are.
set -euo pipefail
source "$(dirname "$0")/env.sh"
source "$VO_DEPS_CACHE/deps.env"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S "$VO_ROOT" -B "$BUILD_DIR" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$VO_ROOT/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DVO_SQLITE_ROOT="$VO_SQLITE_ROOT" -DVO_OPENSSL_ROOT="$VO_OPENSSL_ROOT" -DVO_GTEST_ROOT="$VO_GTEST_ROOT" \
    -DVO_XLSX_ROOT="$VO_XLSX_ROOT" -DCMAKE_CROSSCOMPILING_EMULATOR="$VO_ROOT/scripts/wine-run.sh" "$@" >/dev/null
fi
# A tree configured before a dependency was added, or before a dependency's recipe changed
# (scripts/setup.sh names each build by its source version and recipe), learns its place here.
roots=()
for v in VO_SQLITE_ROOT VO_OPENSSL_ROOT VO_GTEST_ROOT VO_XLSX_ROOT; do
  grep -qxF "$v:PATH=${!v}" "$BUILD_DIR/CMakeCache.txt" || roots+=("-D$v=${!v}")
done
if [ ${#roots[@]} -gt 0 ]; then
  cmake "${roots[@]}" "$BUILD_DIR" >/dev/null
fi
