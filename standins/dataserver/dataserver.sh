# Sourced by scripts/run.sh and by the end-to-end test's fixture: the stand-in for the maker's
# data server. A vsftpd with explicit TLS on 127.0.0.1 serves a made-up market (make_market.py:
# market days, code list, splits, analysis-graph defaults and the index price folders) to a
# local account, with a certificate of a CA of its own; the stand-in quote programs read the
# same market's price table. The programs learn the server from "dunmorrow.cfg" and
# "quillmarket.cfg" beside them, which these functions write, and only ever replace or remove
# files that they wrote themselves.
#
# A work folder holds everything: market/ (the generated market; market/root is served),
# pki/ (the CA, kept from run to run), vsftpd.conf, vsftpd.log and server.state (key=value lines:
# pid, port, host, user, password, cert_name, ca_file, quotes).

VO_DATASERVER_USER=vodemo
VO_DATASERVER_PASSWORD='Vo-Demo-Market-2024'
VO_DATASERVER_CERT_NAME=data.vo-demo.localhost
# The first line of every configuration file written here: the mark that it may be replaced.
VO_DATASERVER_MARK='# written by scripts/run.sh for the stand-in data server; replace this file with your own account'

vo_dataserver_python() {
  if [ -x /usr/bin/python3 ]; then echo /usr/bin/python3; else command -v python3; fi
}

# vo_stop_pid, the one way of stopping the server.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/procs.sh"

# The value of key $2 in the key=value file $1.
vo_dataserver_kv() { { sed -n "s/^$2=//p" "$1" 2>/dev/null || true; } | head -n 1; }

# A Windows path for Wine (drive Z: is the Unix root).
vo_dataserver_winpath() { printf 'Z:%s' "${1//\//\\}"; }

# True while the server recorded in work folder $1 runs.
vo_dataserver_running() {
  local state=$1/server.state pid
  pid=$(vo_dataserver_kv "$state" pid)
  [ -n "$pid" ] || return 1
  { tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null | grep -qF -- "vo-vsftpd-dataserver"
}

# Generates (or brings up to today) the market in $1/market.
vo_dataserver_market() {
  local work=$1
  mkdir -p "$work/market"
  "$(vo_dataserver_python)" "$(dirname "${BASH_SOURCE[0]}")/make_market.py" "$work/market" >/dev/null
}

# The login user: a system account without a home of its own; vsftpd enters the home folder
# before the served root, so it must exist, and PAM wants a shell listed in /etc/shells.
vo_dataserver_user() {
  local home=/var/lib/$VO_DATASERVER_USER
  if ! id "$VO_DATASERVER_USER" >/dev/null 2>&1; then
    useradd --system --no-create-home --home-dir "$home" --shell /bin/sh "$VO_DATASERVER_USER" 2>/dev/null ||
      id "$VO_DATASERVER_USER" >/dev/null
  fi
  mkdir -p "$home" /var/run/vsftpd/empty
  echo "$VO_DATASERVER_USER:$VO_DATASERVER_PASSWORD" | chpasswd
}

# The CA and the server's certificate, made once per work folder. The certificate names the
# server (which both programs check, as data_cert_name gives it) and the address 127.0.0.1 (for
# a configuration file without data_cert_name, which checks the host), each in its subject's
# common names and in its alternative names: the programs look for both.
vo_dataserver_pki() {
  local pki=$1/pki
  if [ -s "$pki/server.pem" ] && [ -s "$pki/ca.pem" ] &&
    openssl x509 -in "$pki/server.pem" -noout -subject 2>/dev/null | grep -q '127\.0\.0\.1'; then
    return 0
  fi
  mkdir -p "$pki"
  openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "/CN=Vo Demo Market CA" \
    -keyout "$pki/ca.key" -out "$pki/ca.pem" >/dev/null 2>&1
  openssl req -newkey rsa:2048 -nodes -subj "/CN=$VO_DATASERVER_CERT_NAME/CN=127.0.0.1" \
    -keyout "$pki/server.key" -out "$pki/server.csr" >/dev/null 2>&1
  printf 'subjectAltName=DNS:%s,IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' \
    "$VO_DATASERVER_CERT_NAME" >"$pki/ext.cnf"
  openssl x509 -req -in "$pki/server.csr" -CA "$pki/ca.pem" -CAkey "$pki/ca.key" -CAcreateserial \
    -days 3650 -extfile "$pki/ext.cnf" -out "$pki/server.pem" >/dev/null 2>&1
  chmod 600 "$pki/server.key" "$pki/ca.key"
}

# A TCP port on 127.0.0.1 that is free now.
vo_dataserver_free_port() {
  "$(vo_dataserver_python)" -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()'
}

# Starts the server for work folder $1 (market brought up to today first) and writes its
# state; a server of that folder that still runs is stopped first. Prints nothing on success.
vo_dataserver_start() {
  local work=$1
  mkdir -p "$work"
  work=$(cd "$work" && pwd)
  vo_dataserver_stop "$work"
  vo_dataserver_market "$work" || return 1
  vo_dataserver_serve "$work" "$work/market/root"
}

# Starts the server for work folder $1 on the folder $2 as it is (no market is generated): a
# test that moves the served files itself. Its state as vo_dataserver_start writes it, with
# root=$2.
vo_dataserver_serve() {
  local work=$1 root=$2 port pasv_min pid vsftpd_bin i
  mkdir -p "$work"
  work=$(cd "$work" && pwd)
  root=$(cd "$root" && pwd)
  vo_dataserver_stop "$work"
  vsftpd_bin=$(command -v vsftpd || echo /usr/sbin/vsftpd)
  [ -x "$vsftpd_bin" ] || { echo "vsftpd is not installed" >&2; return 1; }
  vo_dataserver_user
  vo_dataserver_pki "$work" || return 1
  # The served folders belong to root and are only read: the account cannot change the market.
  chmod -R a+rX "$root"
  port=$(vo_dataserver_free_port)
  pasv_min=$((20000 + (RANDOM % 120) * 100))
  cat >"$work/vsftpd.conf" <<CONF
listen=YES
listen_ipv6=NO
listen_address=127.0.0.1
listen_port=$port
background=NO
anonymous_enable=NO
local_enable=YES
write_enable=NO
local_root=$root
chroot_local_user=YES
use_localtime=YES
seccomp_sandbox=NO
pasv_enable=YES
pasv_min_port=$pasv_min
pasv_max_port=$((pasv_min + 99))
pasv_address=127.0.0.1
connect_from_port_20=NO
utf8_filesystem=YES
secure_chroot_dir=/var/run/vsftpd/empty
pam_service_name=vsftpd
userlist_enable=NO
xferlog_enable=YES
xferlog_std_format=NO
vsftpd_log_file=$work/vsftpd.log
ssl_enable=YES
rsa_cert_file=$work/pki/server.pem
rsa_private_key_file=$work/pki/server.key
force_local_logins_ssl=YES
force_local_data_ssl=YES
require_ssl_reuse=YES
ssl_tlsv1=YES
ssl_sslv2=NO
ssl_sslv3=NO
CONF
  # A name of its own, so that the stop can tell its process from a recycled pid.
  ln -sf "$vsftpd_bin" "$work/vo-vsftpd-dataserver"
  setsid "$work/vo-vsftpd-dataserver" "$work/vsftpd.conf" </dev/null >>"$work/vsftpd.out" 2>&1 &
  pid=$!
  for i in $(seq 1 200); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      printf '%s\n' "pid=$pid" "port=$port" "host=127.0.0.1" "user=$VO_DATASERVER_USER" \
        "password=$VO_DATASERVER_PASSWORD" "cert_name=$VO_DATASERVER_CERT_NAME" "ca_file=$work/pki/ca.pem" \
        "root=$root" "quotes=$work/market/quotes.csv" >"$work/server.state.tmp"
      mv -f "$work/server.state.tmp" "$work/server.state"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  cat "$work/vsftpd.out" >&2 2>/dev/null
  kill "$pid" 2>/dev/null
  echo "the stand-in data server did not start" >&2
  return 1
}

# Stops the server of work folder $1 by its recorded pid (TERM, then KILL after 5 s).
vo_dataserver_stop() {
  local work=$1
  vo_stop_pid "$(vo_dataserver_kv "$work/server.state" pid)" vo-vsftpd-dataserver
  rm -f "$work/server.state"
}

# True when file $1 is absent or was written here (its first line is the mark).
vo_dataserver_ours() { [ ! -e "$1" ] || [ "$(head -n 1 "$1" 2>/dev/null | tr -d '\r')" = "$VO_DATASERVER_MARK" ]; }

# Writes dunmorrow.cfg and quillmarket.cfg into folder $2 for the server of work folder $1. A
# file that the user wrote (without the mark) is kept as it is, and said so on standard error.
vo_dataserver_write_configs() {
  local work=$1 folder=$2 state=$1/server.state name
  for name in dunmorrow.cfg quillmarket.cfg; do
    if ! vo_dataserver_ours "$folder/$name"; then
      echo "$folder/$name is your own: kept as it is (the programs use your account, not the stand-in market)" >&2
      continue
    fi
    printf '%s\r\n' "$VO_DATASERVER_MARK" \
      "data_host=$(vo_dataserver_kv "$state" host)" "data_port=$(vo_dataserver_kv "$state" port)" \
      "data_user=$(vo_dataserver_kv "$state" user)" "data_password=$(vo_dataserver_kv "$state" password)" \
      "data_cert_name=$(vo_dataserver_kv "$state" cert_name)" \
      "ca_file=$(vo_dataserver_winpath "$(vo_dataserver_kv "$state" ca_file)")" >"$folder/$name.tmp" &&
      mv -f "$folder/$name.tmp" "$folder/$name"
  done
}

# Removes from folder $1 the configuration files written here; the user's own stay.
vo_dataserver_remove_configs() {
  local name
  for name in dunmorrow.cfg quillmarket.cfg; do
    if [ -e "$1/$name" ] && vo_dataserver_ours "$1/$name"; then rm -f "$1/$name"; fi
  done
}

# The environment of the stand-in quote programs for the market of work folder $1: its price
# table, whose rows of today are the session in progress.
vo_dataserver_quote_env() {
  export GETQUOTES_TABLE
  GETQUOTES_TABLE=$(vo_dataserver_winpath "$1/market/quotes.csv")
  export GETQUOTES_LIVE=1
}

# The run command's set-up in one step: the server of work folder $1 started on today's market,
# and the configuration files of the programs in folder $2 pointed at it.
vo_dataserver_up() {
  vo_dataserver_start "$1" && vo_dataserver_write_configs "$1" "$2"
}
