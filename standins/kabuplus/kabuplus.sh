# Sourced by scripts/run.sh and by the tests' "kabuplus" fixture: the stand-in for the KABU+
# price service (kabuplus_server.py, HTTPS with Basic authentication on 127.0.0.1). The chart
# program fetches with WinINet, which checks the server's certificate against the Wine prefix's
# trusted roots: the stand-in's certificate comes from a CA of its own, which
# vo_kabuplus_ca_reg turns into a registry file for the prefix's machine "Root" store
# (HKLM\Software\Microsoft\SystemCertificates\Root\Certificates), where Wine's crypt32 looks.
# The certificate names "localhost": Wine 8 matches the host against the DNS names of the
# alternative names only, so a URL with 127.0.0.1 fails its name check (error 12038).
#
# A work folder holds everything: pki/ (the CA, kept from run to run), users/<id>/ (accounts,
# fault choices and request logs, see kabuplus_server.py), requests.log, server.out, server.port
# and server.state (key=value lines: pid, port, host, match, ca_file, ca_der, work).

VO_KABUPLUS_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
VO_KABUPLUS_CERT_NAME=localhost

vo_kabuplus_python() {
  if [ -x /usr/bin/python3 ]; then echo /usr/bin/python3; else command -v python3; fi
}

# vo_stop_pid, the one way of stopping the server.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/procs.sh"

vo_kabuplus_kv() { { sed -n "s/^$2=//p" "$1" 2>/dev/null || true; } | head -n 1; }

# The CA and the server's certificate, made once per work folder $1.
vo_kabuplus_pki() {
  local pki=$1/pki
  if [ -s "$pki/server.pem" ] && [ -s "$pki/ca.der" ]; then return 0; fi
  mkdir -p "$pki"
  openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "/CN=Vo KABU-plus Stand-in CA" \
    -keyout "$pki/ca.key" -out "$pki/ca.pem" >/dev/null 2>&1 || return 1
  openssl req -newkey rsa:2048 -nodes -subj "/CN=$VO_KABUPLUS_CERT_NAME" \
    -keyout "$pki/server.key" -out "$pki/server.csr" >/dev/null 2>&1 || return 1
  printf 'subjectAltName=DNS:%s,IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\nkeyUsage=digitalSignature,keyEncipherment\n' \
    "$VO_KABUPLUS_CERT_NAME" >"$pki/ext.cnf"
  openssl x509 -req -in "$pki/server.csr" -CA "$pki/ca.pem" -CAkey "$pki/ca.key" -CAcreateserial \
    -days 3650 -extfile "$pki/ext.cnf" -out "$pki/server.pem" >/dev/null 2>&1 || return 1
  openssl x509 -in "$pki/ca.pem" -outform der -out "$pki/ca.der" || return 1
  chmod 600 "$pki/server.key" "$pki/ca.key"
}

# Adds (or replaces) the account $2 with password $3 in work folder $1.
vo_kabuplus_account() {
  mkdir -p "$1/users/$2"
  printf '%s\n' "$3" >"$1/users/$2/password"
}

# Writes to $2 a REGEDIT4 file that puts the CA of work folder $1 into the machine's "Root"
# store, as CertAddEncodedCertificateToStore would: the value "Blob" of the key named by the
# SHA-1 thumbprint holds the certificate's properties (3: the SHA-1 hash, 32: the encoded
# certificate), each as id, 1, length, bytes.
vo_kabuplus_ca_reg() {
  "$(vo_kabuplus_python)" - "$1/pki/ca.der" "$2" <<'PY'
import hashlib, struct, sys
der = open(sys.argv[1], "rb").read()
sha1 = hashlib.sha1(der).digest()
blob = b"".join(struct.pack("<III", pid, 1, len(data)) + data for pid, data in ((3, sha1), (32, der)))
hexes = ",".join("%02x" % b for b in blob)
with open(sys.argv[2], "w", newline="\r\n") as f:
    f.write("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\SystemCertificates\\Root\\Certificates\\%s]\n"
            % sha1.hex().upper())
    f.write('"Blob"=hex:%s\n' % hexes)
PY
}

# True while the server of work folder $1 runs.
vo_kabuplus_running() {
  local pid
  pid=$(vo_kabuplus_kv "$1/server.state" pid)
  [ -n "$pid" ] || return 1
  { tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null | grep -qF -- "kabuplus_server.py"
}

# Starts the server for work folder $1 on a port the server finds free (a server of that folder
# that still runs is stopped first) and writes server.state. With a market folder $2 (one
# standins/dataserver/make_market.py wrote) it serves that market's days. Prints nothing on
# success.
vo_kabuplus_start() {
  local work=$1 market=${2:-} pid port i
  mkdir -p "$work"
  work=$(cd "$work" && pwd)
  vo_kabuplus_stop "$work"
  vo_kabuplus_pki "$work" || { echo "the stand-in KABU+ service's certificate could not be made" >&2; return 1; }
  rm -f "$work/server.port"
  setsid "$(vo_kabuplus_python)" "$VO_KABUPLUS_HERE/kabuplus_server.py" --work "$work" \
    --cert "$work/pki/server.pem" --key "$work/pki/server.key" --port-file "$work/server.port" \
    ${market:+--market "$market"} </dev/null >>"$work/server.out" 2>&1 &
  pid=$!
  for i in $(seq 1 200); do
    port=$(head -n 1 "$work/server.port" 2>/dev/null || true)
    if [ -n "$port" ]; then
      printf '%s\n' "pid=$pid" "port=$port" "host=$VO_KABUPLUS_CERT_NAME:$port" "match=kabuplus_server.py" \
        "ca_file=$work/pki/ca.pem" "ca_der=$work/pki/ca.der" "work=$work" >"$work/server.state.tmp"
      mv -f "$work/server.state.tmp" "$work/server.state"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  cat "$work/server.out" >&2 2>/dev/null
  kill "$pid" 2>/dev/null
  echo "the stand-in KABU+ service did not start" >&2
  return 1
}

# Stops the server of work folder $1 by its recorded pid (TERM, then KILL after 5 s).
vo_kabuplus_stop() {
  local work=$1
  vo_stop_pid "$(vo_kabuplus_kv "$work/server.state" pid)" kabuplus_server.py
  rm -f "$work/server.state"
}

# The run command's account at the stand-in, typed by the user on the settings page
# "KABU+設定情報".
VO_KABUPLUS_DEMO_USER=vodemo
VO_KABUPLUS_DEMO_PASSWORD='Vo-Demo-KabuPlus-2024'

# The service of work folder $1 started with the demo account on the market of folder $4 (the
# data server's), and, when the configuration file $2 is the one the run command wrote (its
# first line is the mark $3), the service's host and a short pause added to it (a first download
# fetches a year of files, which the service's own pause would stretch to a quarter of an hour).
# The run command's and its end-to-end test's ("demo" fixture). The CA is trusted apart, in the prefix,
# from the file pki/ca.reg written here (scripts/run-prefix.sh, vo_run_trust).
vo_kabuplus_serve() {
  local work=$1 cfg=$2 mark=$3 market=$4
  vo_kabuplus_start "$work" "$market" || return 1
  vo_kabuplus_account "$work" "$VO_KABUPLUS_DEMO_USER" "$VO_KABUPLUS_DEMO_PASSWORD"
  if [ -f "$cfg" ] && [ "$(head -n 1 "$cfg" | tr -d '\r')" = "$mark" ]; then
    printf '%s\r\n' "kabuplus_host=$(vo_kabuplus_kv "$work/server.state" host)" "kabuplus_wait_ms=0-20" >>"$cfg"
  fi
  vo_kabuplus_ca_reg "$work" "$work/pki/ca.reg"
}
