# Sourced by scripts/run.sh and by the tests' "cups" fixture: a cupsd of its own, with its
# configuration, spool, logs and the PDF printer's output in one work folder, listening only on
# a Unix socket there, and the queue "VoPDF" (its default) printing through Debian's cups-pdf
# backend. Wine, pointed at the socket with CUPS_SERVER, offers the queue in its print dialog.
# cups-pdf reads its settings only from /etc/cups, by the name its device URI carries: a file of
# the run's own name is written there and removed by vo_cups_stop.
# A printed document's name reaches the queue twice, neither whole and readable: the
# PostScript's "%%Title:" comment holds it in the Windows code page (Shift-JIS), from which
# Ghostscript made the PDF's title (mojibake) and cups-pdf, which keeps only ASCII letters and
# digits, the file's name (octal escapes); the job's title is UTF-8 but cut short by Wine. The
# queue's filter cups-pdf-title.py gives the PDF the name as its title (see there when it can),
# and cups-pdf's post-processing cups-pdf-name.sh names the file after it ("<title>-job_<id>.pdf")
# as it moves it from the staging folder into "out".
# cups-pdf runs that post-processing through the shell, with the job's user name as the client
# gave it on the command line; this cupsd takes jobs from any client of its socket. The queue
# therefore prints through a backend of the run's own, "vopdf" (cups-pdf-backend.sh, in a
# server folder of the run's own beside Debian's), which hands cups-pdf a user name cut to
# letters, digits and ".-_" and changes nothing else. No other backend is there, and once the
# queues are made the server restarts refusing every change to them, so that no client can
# point a queue back at cups-pdf itself.

VO_CUPS_QUEUE=VoPDF
VO_CUPS_SCRIPTS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$(dirname "${BASH_SOURCE[0]}")/procs.sh"

# Starts the server for work folder $1 and prints its process id; the PDFs land in $1/out.
# Leaves in $1: cups.sock, cups-pdf-conf (the settings file's path), cups-pdf-tag and
# cups-device (the device, for more queues on the same settings) and root/vopdf.ppd (the
# queue's description). A command given after $1 runs, with CUPS_SERVER set, while the queues
# may still be changed: the only time more queues can be made or their state set. Its output
# goes to stderr: the caller takes this function's output as the process id.
vo_cups_start() {
  local work=$1 tag conf sock pid ppd i
  shift
  # A name of this run's own: several build trees on one machine share /etc/cups.
  tag=vo$(od -An -N6 -tx1 /dev/urandom | tr -d ' \n')
  conf=/etc/cups/cups-pdf-$tag.conf
  mkdir -p "$work"/{root,spool,tmp,cache,state,log,out,pdfspool,pdfstage}
  mkdir -p "$work/root/ppd"
  vo_cups_server_bin "$work/root/bin"
  # cupsd runs its filters as lp and its backends that are not world-executable as root: both
  # need to reach the folders.
  chmod 755 "$work" "$work"/{root,state,log}
  chmod 1777 "$work"/{tmp,out,pdfspool,pdfstage}
  chown root:lp "$work"/{spool,cache} 2>/dev/null || true
  chmod 775 "$work"/{spool,cache}
  sock=$work/cups.sock
  vo_cups_conf "$work" admin
  cat >"$work/root/cups-files.conf" <<CONF
ServerRoot $work/root
RequestRoot $work/spool
TempDir $work/tmp
CacheDir $work/cache
StateDir $work/state
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
ServerBin $work/root/bin
DataDir /usr/share/cups
Sandboxing Relaxed
Printcap $work/printcap
CONF
  cat >"$conf" <<CONF
Out $work/pdfstage
Spool $work/pdfspool
Log $work/log
AnonDirName $work/pdfstage
UserPrefix
Label 0
Grp root
TitlePref 0
PostProcessing $VO_CUPS_SCRIPTS/cups-pdf-name.sh
CONF
  echo "$conf" >"$work/cups-pdf-conf"
  echo "$tag" >"$work/cups-pdf-tag"
  echo "vopdf:/$tag" >"$work/cups-device"
  # cups-pdf's description knows ISO B5 only; the programs print on JIS B5 (182 x 257 mm), which
  # Wine asks for as DMPAPER_B5 by the name "B5". The PostScript goes through the title filter.
  ppd=$work/root/vopdf.ppd
  sed -e "/^\*% cupsFilter:/a *cupsFilter: \"application/vnd.cups-postscript 0 $VO_CUPS_SCRIPTS/cups-pdf-title.py\"" \
      -e '/^\*PageSize ISOB5\//a *PageSize B5/B5: "<</PageSize[516 729]/ImagingBBox null>>setpagedevice"' \
      -e '/^\*PageRegion ISOB5\//a *PageRegion B5/B5: "<</PageSize[516 729]/ImagingBBox null>>setpagedevice"' \
      -e '/^\*ImageableArea ISOB5\//a *ImageableArea B5/B5: "0 0 516 729"' \
      -e '/^\*PaperDimension ISOB5\//a *PaperDimension B5/B5: "516 729"' \
      /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd >"$ppd"
  pid=$(vo_cups_run "$work") || return 1
  if ! CUPS_SERVER=$sock lpadmin -p "$VO_CUPS_QUEUE" -E -v "vopdf:/$tag" -P "$ppd" \
       -o printer-is-shared=false 2>>"$work/log/lpadmin.log" ||
     ! CUPS_SERVER=$sock lpadmin -d "$VO_CUPS_QUEUE" 2>>"$work/log/lpadmin.log" ||
     { [ $# -gt 0 ] && ! CUPS_SERVER=$sock "$@" >&2; }; then
    vo_cups_stop "$work" "$pid"
    return 1
  fi
  # The queues are written to printers.conf as they change (DirtyCleanInterval 0): the server
  # started again on the closed configuration reads them from there.
  vo_stop_pid "$pid" cupsd
  vo_cups_conf "$work" closed
  vo_cups_run "$work"
}

# Writes the server's cupsd.conf in work folder $1: "admin" takes every request from any client
# of the socket; "closed" takes jobs and questions but refuses every change to the server and
# its queues. cupsd lets every address on this machine past "Deny": the closed server asks who
# the client is (over the socket, by its process's user) and names a group no user is in.
vo_cups_conf() {
  local work=$1 mode=$2 who=""
  [ "$mode" = closed ] && who="AuthType Default
    Require user @vo-cups-no-such-group"
  cat >"$work/root/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType Basic
DefaultPolicy queue
MaxJobs 0
PreserveJobHistory No
DirtyCleanInterval 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
  $who
</Location>
<Policy queue>
  <Limit CUPS-Add-Modify-Printer CUPS-Delete-Printer CUPS-Add-Modify-Class CUPS-Delete-Class CUPS-Set-Default CUPS-Get-Devices CUPS-Move-Job Set-Printer-Attributes Pause-Printer Resume-Printer Enable-Printer Disable-Printer Pause-Printer-After-Current-Job Hold-New-Jobs Release-Held-New-Jobs Deactivate-Printer Activate-Printer Restart-Printer Shutdown-Printer Startup-Printer Promote-Job Schedule-Job-After Cancel-Jobs Purge-Jobs CUPS-Accept-Jobs CUPS-Reject-Jobs>
    Order allow,deny
    Allow all
    $who
  </Limit>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
}

# Starts cupsd on work folder $1's configuration and prints its process id once it answers.
vo_cups_run() {
  local work=$1 sock=$1/cups.sock pid i
  rm -f "$sock"
  setsid /usr/sbin/cupsd -f -c "$work/root/cupsd.conf" -s "$work/root/cups-files.conf" \
    </dev/null >>"$work/log/cupsd.out" 2>&1 &
  pid=$!
  for i in $(seq 1 200); do
    [ -S "$sock" ] && CUPS_SERVER=$sock lpstat -r >/dev/null 2>&1 && break
    sleep 0.05
  done
  if ! CUPS_SERVER=$sock lpstat -r >/dev/null 2>&1; then
    echo "cupsd did not start" >&2
    cat "$work/log/cupsd.out" "$work/log/error_log" >&2 2>/dev/null || true
    vo_cups_stop "$work" "$pid"
    return 1
  fi
  echo "$pid"
}

# Makes $1 the server's programs folder: Debian's folders by link, and of the backends only the
# queue's own (a device no backend here serves cannot be given to a queue). cupsd runs a backend
# as root only when no one else may execute it, and cups-pdf must run as root to write as the
# job's user.
vo_cups_server_bin() {
  local bin=$1 d
  # A folder of an earlier run may still hold links to Debian's backends.
  rm -rf "$bin/backend"
  mkdir -p "$bin/backend"
  chmod 755 "$bin" "$bin/backend"
  for d in /usr/lib/cups/*/; do
    d=${d%/}
    [ "$(basename "$d")" = backend ] || ln -sfn "$d" "$bin/$(basename "$d")"
  done
  install -m 700 "$VO_CUPS_SCRIPTS/cups-pdf-backend.sh" "$bin/backend/vopdf"
}

# Stops the cupsd $2 of work folder $1 (when it still runs cupsd) and removes the cups-pdf
# settings file written for it.
vo_cups_stop() {
  local work=$1 pid=$2 conf
  vo_stop_pid "$pid" cupsd
  conf=$(cat "$work/cups-pdf-conf" 2>/dev/null || true)
  case "$conf" in /etc/cups/cups-pdf-vo*.conf) rm -f "$conf" ;; esac
}
