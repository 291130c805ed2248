#!/usr/bin/env bash
# The PDF queue's backend (scripts/cups.sh): Debian's cups-pdf with a user name that no shell
# reads as anything but a word. cups-pdf builds its post-processing command line from the job's
# user name as the client sent it and runs it through the shell; the queue's cupsd takes jobs
# from any client of its socket, so a name like "x;command" ran that command. Every other
# argument, and the device (vopdf:/<tag> becomes cups-pdf:/<tag>, whose tag names the settings
# file), goes through as it came.
real=/usr/lib/cups/backend/cups-pdf
if [ $# -eq 0 ]; then
  # Device discovery: this backend offers no device of its own.
  exit 0
fi
user=$(printf '%s' "$2" | LC_ALL=C tr -c 'A-Za-z0-9._-' '_')
[ -n "$user" ] || user=nobody
export DEVICE_URI="cups-pdf:${DEVICE_URI#vopdf:}"
set -- "$1" "$user" "${@:3}"
exec -a cups-pdf "$real" "$@"
