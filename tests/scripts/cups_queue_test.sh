#!/usr/bin/env bash
# The PDF queue of scripts/cups.sh against what any client of its socket may send: a change to
# the queues is refused; a user name holding shell characters prints its PDF, under the job's
# title, and runs nothing; a directory, or a link to one, placed in the shared "out" folder
# under a PDF's name never takes the PDF in.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/cups.sh"
work=$(mktemp -d /tmp/vo-cups-queue.XXXXXX)
chmod 755 "$work"
# cups-pdf runs its post-processing as the job's user, or as nobody for a name it does not know,
# and lowers the name's letters: the marker's folder is open to all and named in digits.
marks=/tmp/vo-cups-marks-$$-$RANDOM
mkdir -m 1777 "$marks"
marker=$marks/ran
pid=
finish() {
  [ -n "$pid" ] && vo_cups_stop "$work" "$pid"
  rm -rf "$work" "$marks"
}
trap finish EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
# The caller's step answers on stdout (lpstat names the queue's device): the start still gives
# only the process id. Its last line is the id either way, for the cleanup.
started=$(vo_cups_start "$work" lpstat -v) || { echo "cupsd did not start"; exit 1; }
pid=${started##*$'\n'}
[[ "$started" =~ ^[0-9]+$ ]] || fail "the start gave more than the process id: $started"
export CUPS_SERVER=$work/cups.sock
# lp and lpstat answer in the test environment's language otherwise.
export LC_ALL=C
printf '%%!PS\n/Helvetica findfont 20 scalefont setfont 72 72 moveto (queue) show showpage\n' >"$work/page.ps"

# Waits for the queue to finish job $1 (at most 60 s).
wait_job() {
  local i
  for i in $(seq 1 600); do
    lpstat -o VoPDF 2>/dev/null | grep -q "^VoPDF-$1 " || return 0
    sleep 0.1
  done
  return 1
}
# Sends the page as title $1 with user name $2 and prints the job's number.
send() {
  lp -d VoPDF -t "$1" -U "$2" "$work/page.ps" | sed -n 's/^request id is VoPDF-\([0-9]*\) .*/\1/p'
}

# A client that points the queue, or a new queue, at cups-pdf itself would hand it the user
# names as they came: the server refuses every such change, and no backend serves cups-pdf:/.
tag=$(cat "$work/cups-pdf-tag")
device=$(lpstat -v VoPDF)
lpadmin -p VoPDF -v "cups-pdf:/$tag" 2>/dev/null && fail "lpadmin changed the queue's device"
lpadmin -p VoShell -E -v "cups-pdf:/$tag" 2>/dev/null && fail "lpadmin added a queue"
[ "$(lpstat -v VoPDF)" = "$device" ] || fail "the queue's device is now: $(lpstat -v VoPDF)"
lpstat -v VoShell >/dev/null 2>&1 && fail "a queue VoShell exists"
[ "$(ls "$work/root/bin/backend")" = vopdf ] ||
  fail "backends beside the queue's own: $(ls "$work/root/bin/backend" | tr '\n' ' ')"

# Names that a shell would read as more than a word, each of which would leave the marker.
names=("x;touch $marker;" "x\$(touch $marker)" "x\`touch $marker\`" "x|touch $marker" "x&&touch $marker")
for name in "${names[@]}"; do
  rm -f "$marker"
  job=$(send shellname "$name")
  [ -n "$job" ] || { fail "the queue took no job for user name '$name'"; continue; }
  wait_job "$job" || fail "job $job did not finish"
  pdf=$work/out/shellname-job_$job.pdf
  [ -f "$pdf" ] || fail "no PDF $pdf for user name '$name' (out: $(ls "$work/out" | tr '\n' ' '))"
  [ -f "$pdf" ] && ! pdfinfo "$pdf" 2>/dev/null | grep -q '^Title: *shellname$' && fail "$pdf lost its title"
  [ -e "$marker" ] && fail "user name '$name' ran a command"
done

# An ordinary user name keeps its PDF name and title as before.
job=$(send plain "$(id -un)")
wait_job "$job" || fail "job $job did not finish"
[ -f "$work/out/plain-job_$job.pdf" ] || fail "no PDF plain-job_$job.pdf"

# A directory and a link to a directory standing where the next two PDFs would be named.
next=$((job + 1))
mkdir -p "$work/out/taken-job_$next.pdf" "$work/elsewhere"
chmod 1777 "$work/elsewhere"
ln -s "$work/elsewhere" "$work/out/taken-job_$((next + 1)).pdf"
for j in "$next" "$((next + 1))"; do
  got=$(send taken "$(id -un)")
  [ "$got" = "$j" ] || fail "expected job $j, got '$got'"
  wait_job "$j" || fail "job $j did not finish"
done
[ -z "$(ls -A "$work/out/taken-job_$next.pdf")" ] || fail "the PDF went into the directory placed under its name"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the PDF went through the link placed under its name"
for j in "$next" "$((next + 1))"; do
  found=$(find "$work/out" -maxdepth 1 -type f -name "*-job_$j.pdf" | head -n 1)
  [ -n "$found" ] || fail "job $j left no PDF file in out (out: $(ls "$work/out" | tr '\n' ' '))"
done

# Nor may a client stop or remove the queue.
cupsdisable VoPDF 2>/dev/null && fail "cupsdisable stopped the queue"
lpadmin -x VoPDF 2>/dev/null && fail "lpadmin deleted the queue"
lpstat -v VoPDF >/dev/null 2>&1 || fail "the queue is gone"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "the queue printed every job and ran nothing"
