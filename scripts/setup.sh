#!/usr/bin/env bash
# Brings a Debian 12 machine to the point where the tree builds: Debian packages, the deb-src
# entry, and the mingw builds of SQLite, OpenSSL, GoogleTest and the workbook libraries in a cache outside the work tree.
# Safe to run again: every step checks first and does nothing when its result is already there.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
cache=${VO_DEPS_CACHE:-/var/cache/vo-deps}
packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
          cmake ninja-build wine64 xvfb xauth tcl fonts-ipafont-gothic vsftpd openssl
          googletest dpkg-dev make gcc libc6-dev perl python3 x11-apps x11-utils procps psmisc locales
          libz-mingw-w64-dev python3-openpyxl cups printer-driver-cups-pdf ghostscript poppler-utils qpdf xcompmgr
          faketime)

log() { printf '[setup] %s\n' "$*"; }
started=$EPOCHREALTIME
# Seconds since $started, whole.
elapsed() { awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.0f", b - a }'; }

# One query for all of them: each run of the scripts passes here.
need_install=()
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null | sed -n 's/ install ok installed$//p' || true)
for p in "${packages[@]}"; do
  grep -qxF "$p" <<<"$installed" || need_install+=("$p")
done
if [ ${#need_install[@]} -gt 0 ]; then
  log "installing ${need_install[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${need_install[@]}" >/dev/null
  # vsftpd starts itself as a service on install; the tests run their own instances on
  # ports of their own, so the system one is only switched off.
  if command -v systemctl >/dev/null 2>&1; then systemctl disable --now vsftpd >/dev/null 2>&1 || true; fi
  service vsftpd stop >/dev/null 2>&1 || true
  # Likewise cups: the printing tests start a cupsd of their own with its own folders.
  if command -v systemctl >/dev/null 2>&1; then systemctl disable --now cups cups-browsed >/dev/null 2>&1 || true; fi
  service cups stop >/dev/null 2>&1 || true
fi

# Wine takes code page 932 from LC_ALL's name alone, but converts file names with the Unix
# locale's charset: without a generated ja_JP.UTF-8 that is ASCII, and every Japanese file
# name fails with "file not found".
if ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf8'; then
  log "generating the ja_JP.UTF-8 locale"
  localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi

# deb-src for Debian's main component, same mirror and suites as the deb entry.
have_src() { grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/ ; }
if ! have_src; then
  log "adding deb-src entry"
  src=/etc/apt/sources.list.d/debian.sources
  if [ -f "$src" ]; then
    awk 'BEGIN{RS="";ORS="\n\n"} /debian-security/ {next} {sub(/Types: deb/,"Types: deb-src"); print}' "$src" \
      > /etc/apt/sources.list.d/vo-debsrc.sources
  else
    grep -E '^deb ' /etc/apt/sources.list | grep -v security | sed 's/^deb /deb-src /' > /etc/apt/sources.list.d/vo-debsrc.list
  fi
  apt-get update -qq
fi

# The parts of a fresh machine's first run are printed as they end (scripts/suite-figures.sh
# reads these lines).
log "packages: $(elapsed) s (${#need_install[@]} installed)"
started=$EPOCHREALTIME
mkdir -p "$cache"
jobs=$(nproc)

pending=()

# A build's folder in the cache is named by the source version and by its recipe: the text of
# its build function below and the toolchain file. A changed recipe builds into a new folder
# instead of taking an old build made another way; configure.sh points a build tree at it.
recipe() {
  { declare -f "$1"; cat "$here/cmake/mingw-w64-x86_64.cmake" "$here/cmake/vo-lean-intrinsics.txt"; } | sha1sum | cut -c1-10
}
# The intrinsic headers every compile skips (cmake/vo-lean-intrinsics.txt says why), for the
# builds below that call the compiler themselves; the CMake ones take them from the toolchain file.
mapfile -t lean < <(grep '^-D' "$here/cmake/vo-lean-intrinsics.txt")

# SQLite: the amalgamation and the shell's source are generated natively (a cross configure
# runs a tool it just built), then compiled with mingw into a DLL with its import library, and
# the sqlite3 shell for the registration benchmark. The source tree's own makefile for Linux
# generates them: the same files as through autoconf's configure, which alone took longer than
# the generation. sqlite3.c is compiled once, the longest single compile of all the builds,
# for the DLL and the shell alike (the shell stays one program, the library linked in).
sqlite_ver=$(apt-cache showsrc sqlite3 | sed -n 's/^Version: //p' | head -1)
build_sqlite() {
  log "building SQLite $sqlite_ver"
  rm -rf "$sqlite_dir" && mkdir -p "$sqlite_dir/src" "$sqlite_dir/out/include" "$sqlite_dir/out/lib" "$sqlite_dir/out/bin"
  (cd "$sqlite_dir/src" && flock "$cache/.apt-source.lock" apt-get source -qq "sqlite3=$sqlite_ver" >/dev/null 2>&1)
  srcroot=$(find "$sqlite_dir/src" -maxdepth 1 -mindepth 1 -type d | head -1)
  mkdir -p "$sqlite_dir/native"
  (cd "$sqlite_dir/native" && make -j"$jobs" -f "$srcroot/Makefile.linux-gcc" TOP="$srcroot" sqlite3.c shell.c >/dev/null)
  cd "$sqlite_dir/native"
  local cc=x86_64-w64-mingw32-gcc-posix defs=(-O2 "${lean[@]}" -DSQLITE_THREADSAFE=1 -DSQLITE_ENABLE_COLUMN_METADATA)
  $cc "${defs[@]}" -DSQLITE_API='__declspec(dllexport)' -c sqlite3.c -o sqlite3.o & local lib=$!
  $cc "${defs[@]}" -c shell.c -o shell.o
  wait "$lib"
  $cc -shared -o "$sqlite_dir/out/bin/sqlite3.dll" sqlite3.o -Wl,--out-implib,"$sqlite_dir/out/lib/libsqlite3.dll.a" -static-libgcc
  $cc -o "$sqlite_dir/out/bin/sqlite3.exe" shell.o sqlite3.o -static
  cp sqlite3.h sqlite3ext.h "$sqlite_dir/out/include/"
  cd "$cache"
  rm -rf "$sqlite_dir/native" "$sqlite_dir/src"
  touch "$sqlite_dir/done"
}
sqlite_dir="$cache/sqlite3-$sqlite_ver-$(recipe build_sqlite)"
[ -f "$sqlite_dir/done" ] || pending+=(sqlite)

# OpenSSL 3.0: the two static libraries the programs link and their headers, nothing else (the
# build_libs target also made the openssl command's library and the legacy provider's, which
# nothing here loads; the fixtures' certificates come from Debian's openssl command).
# The programs are TLS clients only (FTP over explicit TLS): left out is what no TLS client
# handshake of theirs reaches, so each of its files is no longer compiled: engines, the legacy
# provider, deprecated interfaces, CMS, CMP, time stamps, OCSP, certificate transparency, SRP,
# PSK, SRTP, NPN, compression, DTLS, async jobs, DSO loading, the console UI, and ciphers and
# digests outside the default cipher list and signature algorithms (ARIA, Blowfish, BLAKE2,
# Camellia, CAST, DES, IDEA, MD4, MDC2, RC2, RC4, RIPEMD, SEED, SipHash, SIV, OCB, SM2-4,
# Whirlpool, scrypt) and binary-field curves (no supported group). DH, DSA, X448/Ed448 and
# ChaCha20-Poly1305 stay: the default groups and signature algorithms name them. Checked: the
# client's ClientHello (cipher suites, groups, signature algorithms, every extension) is
# byte for byte the same as the full build's but for its random fields.
ossl_ver=$(apt-cache showsrc openssl | sed -n 's/^Version: //p' | sort -V | grep '^3\.0' | tail -1)
build_openssl() {
  log "building OpenSSL $ossl_ver"
  rm -rf "$ossl_dir" && mkdir -p "$ossl_dir/src" "$ossl_dir/out/include" "$ossl_dir/out/lib"
  (cd "$ossl_dir/src" && flock "$cache/.apt-source.lock" apt-get source -qq "openssl=$ossl_ver" >/dev/null 2>&1)
  srcroot=$(find "$ossl_dir/src" -maxdepth 1 -mindepth 1 -type d | head -1)
  (cd "$srcroot" && ./Configure mingw64 --cross-compile-prefix=x86_64-w64-mingw32- no-shared no-tests \
      no-engine no-legacy no-deprecated no-cms no-cmp no-ts no-ocsp no-ct no-srp no-psk no-srtp \
      no-nextprotoneg no-comp no-dtls no-dgram no-async no-dso no-ui-console \
      no-aria no-bf no-blake2 no-camellia no-cast no-des no-idea no-md4 no-mdc2 no-rc2 no-rc4 \
      no-rmd160 no-seed no-siphash no-siv no-ocb no-sm2 no-sm3 no-sm4 no-whirlpool no-scrypt no-ec2m \
      "${lean[@]}" --prefix="$ossl_dir/out" --libdir=lib >/dev/null \
   && make -j"$jobs" build_generated >/dev/null 2>&1 && make -j"$jobs" libcrypto.a libssl.a >/dev/null 2>&1)
  cp -r "$srcroot/include/openssl" "$ossl_dir/out/include/"
  rm -f "$ossl_dir/out/include/openssl/"*.in "$ossl_dir/out/include/openssl/"__DECC_INCLUDE_*
  cp "$srcroot/libcrypto.a" "$srcroot/libssl.a" "$ossl_dir/out/lib/"
  rm -rf "$ossl_dir/src"
  touch "$ossl_dir/done"
}
ossl_dir="$cache/openssl-$ossl_ver-$(recipe build_openssl)"
[ -f "$ossl_dir/done" ] || pending+=(openssl)

# GoogleTest from Debian's source copy, compiled with the same toolchain; without GoogleMock,
# which no test uses.
gtest_ver=$(dpkg-query -W -f='${Version}' googletest)
build_gtest() {
  log "building GoogleTest $gtest_ver"
  rm -rf "$gtest_dir" && mkdir -p "$gtest_dir"
  cmake -S /usr/src/googletest -B "$gtest_dir/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$gtest_dir/out" -Dgtest_disable_pthreads=OFF -DBUILD_GMOCK=OFF >/dev/null
  cmake --build "$gtest_dir/build" >/dev/null
  cmake --install "$gtest_dir/build" >/dev/null
  rm -rf "$gtest_dir/build"
  touch "$gtest_dir/done"
}
gtest_dir="$cache/googletest-$gtest_ver-$(recipe build_gtest)"
[ -f "$gtest_dir/done" ] || pending+=(gtest)

# Workbook files for the spreadsheet stand-in: minizip (unzip and zip over Win32 files), pugixml
# to read the parts, libxlsxwriter (over that minizip) to write them; zlib is Debian's mingw one.
mz_ver=$(apt-cache showsrc minizip | sed -n 's/^Version: //p' | sort -V | tail -1)
px_ver=$(apt-cache showsrc pugixml | sed -n 's/^Version: //p' | sort -V | tail -1)
lx_ver=$(apt-cache showsrc libxlsxwriter | sed -n 's/^Version: //p' | sort -V | tail -1)
build_xlsx() {
  log "building minizip $mz_ver, pugixml $px_ver, libxlsxwriter $lx_ver"
  rm -rf "$xlsx_dir" && mkdir -p "$xlsx_dir/src" "$xlsx_dir/out/include/minizip" "$xlsx_dir/out/lib"
  (cd "$xlsx_dir/src" && flock "$cache/.apt-source.lock" apt-get source -qq "minizip=$mz_ver" "pugixml=$px_ver" "libxlsxwriter=$lx_ver" >/dev/null 2>&1)
  cc=x86_64-w64-mingw32-gcc-posix
  mz=$(find "$xlsx_dir/src" -maxdepth 1 -mindepth 1 -type d -name 'minizip-*' | head -1)
  mkdir -p "$xlsx_dir/obj"
  for f in ioapi zip unzip iowin32; do
    $cc -O2 "${lean[@]}" -c "$mz/$f.c" -o "$xlsx_dir/obj/$f.o"
  done
  x86_64-w64-mingw32-ar rcs "$xlsx_dir/out/lib/libminizip.a" "$xlsx_dir"/obj/*.o
  cp "$mz"/ioapi.h "$mz"/zip.h "$mz"/unzip.h "$mz"/iowin32.h "$mz"/crypt.h "$xlsx_dir/out/include/minizip/"
  # libxlsxwriter's finder reads the version from a zlib.h beside minizip's folder.
  cp /usr/x86_64-w64-mingw32/include/zlib.h /usr/x86_64-w64-mingw32/include/zconf.h "$xlsx_dir/out/include/"
  px=$(find "$xlsx_dir/src" -maxdepth 1 -mindepth 1 -type d -name 'pugixml-*' | head -1)
  x86_64-w64-mingw32-g++-posix -O2 "${lean[@]}" -c "$px/src/pugixml.cpp" -o "$xlsx_dir/obj/pugixml.o"
  x86_64-w64-mingw32-ar rcs "$xlsx_dir/out/lib/libpugixml.a" "$xlsx_dir/obj/pugixml.o"
  cp "$px/src/pugixml.hpp" "$px/src/pugiconfig.hpp" "$xlsx_dir/out/include/"
  lx=$(find "$xlsx_dir/src" -maxdepth 1 -mindepth 1 -type d -name 'libxlsxwriter-*' | head -1)
  cmake -S "$lx" -B "$xlsx_dir/lxbuild" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$xlsx_dir/out" -DUSE_SYSTEM_MINIZIP=ON \
    -DMINIZIP_ROOT="$xlsx_dir/out" -DZLIB_ROOT=/usr/x86_64-w64-mingw32 \
    -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a >/dev/null
  cmake --build "$xlsx_dir/lxbuild" >/dev/null
  cmake --install "$xlsx_dir/lxbuild" >/dev/null
  rm -rf "$xlsx_dir/src" "$xlsx_dir/obj" "$xlsx_dir/lxbuild"
  touch "$xlsx_dir/done"
}
xlsx_dir="$cache/xlsx-$mz_ver-$px_ver-$lx_ver-$(recipe build_xlsx)"
[ -f "$xlsx_dir/done" ] || pending+=(xlsx)

# The four builds do not depend on each other: they run side by side, each into a log of its
# own that is shown only when it fails (OpenSSL alone takes about as long as the other three).
# Each build's wall time and processor time (its own and every process it waited for: make's,
# the compilers') is printed when it ends, so that a slow dependency shows on a busy machine too.
# (Read in the build's own subshell: a command substitution would be a process of its own.)
children_ticks() {
  local stat
  read -r stat </proc/$BASHPID/stat
  set -- ${stat##*) }
  ticks=$(( ${14} + ${15} ))
}
hz=$(getconf CLK_TCK)
pids=()
for k in "${pending[@]}"; do
  log "building $k (log: $cache/$k.log)"
  ( set -euo pipefail
    start=$EPOCHREALTIME
    "build_$k"
    end=$EPOCHREALTIME
    children_ticks
    awk -v a="$start" -v b="$end" -v t="$ticks" -v hz="$hz" \
      'BEGIN { printf "%.0f s wall, %.0f CPU-s\n", b - a, t / hz }' >"$cache/$k.time" ) >"$cache/$k.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    log "building ${pending[$i]} failed; the end of its log:"
    tail -n 30 "$cache/${pending[$i]}.log" >&2
    failed=1
  else
    log "built ${pending[$i]}: $(cat "$cache/${pending[$i]}.time")"
  fi
done
[ "$failed" -eq 0 ] || exit 1
[ ${#pending[@]} -eq 0 ] || log "dependency builds: $(elapsed) s (${pending[*]}; load $(cut -d' ' -f1-3 /proc/loadavg))"

cat > "$cache/deps.env" <<ENV
VO_SQLITE_ROOT=$sqlite_dir/out
VO_OPENSSL_ROOT=$ossl_dir/out
VO_GTEST_ROOT=$gtest_dir/out
VO_XLSX_ROOT=$xlsx_dir/out
ENV
log "dependencies ready in $cache"
