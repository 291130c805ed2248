#!/usr/bin/env bash
# cups-pdf's post-processing of the PDF queue (scripts/cups.sh): names the PDF after its title
# and moves it from cups-pdf's staging folder into the "out" folder beside it. cups-pdf keeps
# only ASCII letters and digits of a title for the file name (a chart's name came out as
# "7203" or as the octal escapes of its Shift-JIS bytes); the title cups-pdf-title.py gave the
# PDF is the document's name, readable, or the queue's own name. The file appears
# in "out" whole, by one rename: a reader waiting there never sees it half written.
# Arguments as cups-pdf gives them: the PDF's path, the user name, the user name as given.
pdf=$1
[ -f "$pdf" ] || exit 0
out=$(dirname "$(dirname "$pdf")")/out
base=$(basename "$pdf" .pdf)
job=""
case "$base" in *-job_[0-9]*) job="-job_${base##*-job_}" ;; esac
title=$(pdfinfo -enc UTF-8 "$pdf" 2>/dev/null | sed -n 's/^Title: *//p' | head -n 1)
# A file name may hold no slash and no control character; 200 bytes leave room for the job.
name=$(printf '%s' "$title" | tr '/' '_' | tr -d '\000-\037' | head -c 200 | iconv -f UTF-8 -t UTF-8 -c)
[ -n "$name" ] || name=$base
[ "$name" = "$base" ] && job=""
# -T: a directory, or a link to one, that someone placed in the shared "out" folder under the
# same name never takes the file in; where the name cannot be had, the file keeps its staging name.
mv -f -T "$pdf" "$out/$name$job.pdf" 2>/dev/null || mv -f -T "$pdf" "$out/$base.pdf"
