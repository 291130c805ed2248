#!/bin/sh
# CTest's cross-compiling emulator: runs one Windows program under the build tree's prefix
# and the wineserver and display that scripts/test.sh started. Plain sh: it runs once per
# test and bash would warn about the Japanese locale that only Wine needs.
here=$(cd "$(dirname "$0")/.." && pwd)
: "${BUILD_DIR:=$here/build}"
case "$BUILD_DIR" in /*) ;; *) BUILD_DIR=$here/$BUILD_DIR ;; esac
export BUILD_DIR
export WINEPREFIX="$BUILD_DIR/wineprefix"
export WINELOADER=/usr/lib/wine/wine64
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export LC_ALL=ja_JP.UTF-8
# msvcrt understands only the POSIX form of the zone; Wine maps it to Tokyo time too.
export TZ=JST-9
exec "$WINELOADER" "$@"
