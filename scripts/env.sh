# Sourced by the scripts: where things are. BUILD_DIR may be set by the caller so that
# several build trees (each with its own Wine prefix) can live side by side.
VO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VO_DEPS_CACHE=${VO_DEPS_CACHE:-/var/cache/vo-deps}
BUILD_DIR=${BUILD_DIR:-$VO_ROOT/build}
case "$BUILD_DIR" in /*) ;; *) BUILD_DIR=$VO_ROOT/$BUILD_DIR ;; esac
export VO_ROOT VO_DEPS_CACHE BUILD_DIR
# The build tree's prefix is the one the test slots copy; the run command's programs use
# build/runprefix instead (VO_PREFIX, set by scripts/run.sh), so that what they keep there (their
# data, the KABU+ service's CA) never reaches a test.
export WINEPREFIX=${VO_PREFIX:-$BUILD_DIR/wineprefix}
export WINELOADER=/usr/lib/wine/wine64
# Debian's wine64 keeps wineserver beside the loader, off PATH (only the wine package links it).
export PATH=/usr/lib/wine:$PATH
export WINEDEBUG=${WINEDEBUG:--all}
# winemenubuilder only writes desktop menu entries and file associations for the Unix side;
# started with every new server, it took 3 of the 7 s of processor time a test entry's Wine
# start costs.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-winemenubuilder.exe=d;mscoree,mshtml=}
# Wine reads the locale itself; the shell need not have it generated.
{ export LC_ALL=ja_JP.UTF-8; } 2>/dev/null
# msvcrt understands only the POSIX form of the zone; Wine maps it to Tokyo time too.
export TZ=JST-9
# An X resource file of ours, so that Xlib reads the resource files once a process rather than
# at every font Wine selects (see the file).
export XENVIRONMENT=${XENVIRONMENT:-$VO_ROOT/scripts/wine-x-resources}
